#include "host/bench/bench_mode.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include "frame/startup_file.h"
#include "host/bench/bench_machine.h"
#include "host/bench/bench_report.h"
#include "host/bench/cpu_model.h"
#include "host/bench/timed_demonstrations.h"
#include "host/files/data_dir.h"
#include "host/standard_output.h"
#include "platform/pc/host_hooks.h"

namespace host {

namespace {

using bench_support::Arithmetic;
using bench_support::Demonstration;

// One line on standard error, rewritten in place on a terminal.
class Progress {
 public:
  Progress() : terminal_(isatty(STDERR_FILENO)) {}
  ~Progress() {
    // Carriage return and erase-to-end-of-line wipe the last progress line, so later output starts
    // on an empty one.
    if (terminal_) std::fputs("\r\033[K", stderr);
  }
  void Show(std::size_t index, std::size_t count, const Demonstration& demonstration, unsigned run,
            unsigned runs) const {
    // A string_view need not end in a zero byte, so its length goes to %.*s, which takes an int.
    const int name_length = static_cast<int>(demonstration.name.size());
    if (terminal_) {
      std::fprintf(stderr, "\rfpdemo --bench: %zu/%zu %.*s, run %u of %u\033[K", index + 1, count, name_length,
                   demonstration.name.data(), run, runs);
    } else if (run == 1) {
      std::fprintf(stderr, "fpdemo --bench: %zu/%zu %.*s\n", index + 1, count, name_length,
                   demonstration.name.data());
    }
  }

 private:
  bool terminal_;
};

struct BenchFailure {
  std::string message;
};

int64_t TimeOnce(const Demonstration& demonstration, Arithmetic arithmetic, bool coprocessor, pc::MachineModel model) {
  int64_t nanoseconds = 0;
  try {
    nanoseconds = TimeDemonstration(demonstration, arithmetic, coprocessor, model);
  } catch (const pc::ProgramExit& exit) {
    throw BenchFailure{std::string(demonstration.name) + " ended the program with status " +
                       std::to_string(exit.status)};
  }
  // A zero let through would win the minimum in Measure and hide the real times.
  if (nanoseconds <= 0) throw BenchFailure{std::string(demonstration.name) + " was not timed"};
  return nanoseconds;
}

BenchReport Measure(const HostOptions& options) {
  const bool coprocessor = options.machine.coprocessor;
  const pc::MachineModel model = BenchMachineModel(options);
  // Modelled times are the same every run.
  const unsigned repeat = pc::IsPeriodMachine(model) ? 1 : options.bench_repeat;
  BenchReport report{CpuModel(), FPDEMO_BUILD_TYPE, repeat, coprocessor, model, !options.machine_model_given, {}};
  const std::span<const Demonstration> demonstrations = bench_support::AllDemonstrations();
  const Progress progress;
  for (std::size_t i = 0; i < demonstrations.size(); ++i) {
    const Demonstration& demonstration = demonstrations[i];
    BenchRow row{std::string(demonstration.name), std::numeric_limits<int64_t>::max(), std::nullopt};
    for (unsigned run = 1; run <= repeat; ++run) {
      progress.Show(i, demonstrations.size(), demonstration, run, repeat);
      row.emulation_ns =
          std::min(row.emulation_ns, TimeOnce(demonstration, Arithmetic::kEmulation, coprocessor, model));
      if (!coprocessor) continue;
      const int64_t native = TimeOnce(demonstration, Arithmetic::kCoprocessor, coprocessor, model);
      row.coprocessor_ns = std::min(row.coprocessor_ns.value_or(native), native);
    }
    report.rows.push_back(std::move(row));
  }
  return report;
}

}  // namespace

int RunBenchMode(const HostOptions& options) {
  if (!EnterDataDirectory(options.data_dir)) return kUsageStatus;
  if (!bench_support::LoadFirstLanguage()) {
    std::fprintf(stderr, "fpdemo --bench: cannot load the first language of %s\n", frame::kStartupFileName);
    return kBenchFailedStatus;
  }
  BenchReport report;
  try {
    report = Measure(options);
  } catch (const BenchFailure& failure) {
    std::fprintf(stderr, "fpdemo --bench: %s\n", failure.message.c_str());
    return kBenchFailedStatus;
  }
  const std::string text = options.bench_json ? BenchJson(report) : BenchTable(report);
  return WriteStandardOutput(text, "the --bench table") ? 0 : kOutputFailedStatus;
}

}  // namespace host
