// fpdemo: the floating-point demonstration on its virtual PC.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "host/bench/bench_mode.h"
#include "host/costs/cost_mode.h"
#include "host/headless/headless_run.h"
#include "host/options.h"
#include "host/standard_output.h"
#include "host/termination_signals.h"
#include "host/watchdog.h"
#include "host/window/window_run.h"

namespace {
constexpr std::size_t kMemoryToStart = 256 * 1024;
constexpr const char* kOutOfMemory = "fpdemo: out of memory\n";

// Before main the C++ run-time sets memory aside for throwing exceptions;
// where even that was refused no std::bad_alloc could be thrown, and the
// run would abort at its first allocation. A start without that much to
// spare is caught here.
bool MemoryToStart() {
  void* block = std::malloc(kMemoryToStart);
  std::free(block);
  return block != nullptr;
}

int RunFpdemo(int argc, char** argv) {
  host::HostOptions options;
  std::string error;
  if (!host::ParseOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "fpdemo: %s (see --help)\n", error.c_str());
    return host::kUsageStatus;
  }
  if (options.help) {
    return host::WriteStandardOutput(host::HelpText(), "the help") ? 0 : host::kOutputFailedStatus;
  }
  host::StartWatchdog(options.timeout_seconds);
  if (options.costs) return host::RunCostMode(options);
  if (options.bench) return host::RunBenchMode(options);
  if (options.headless) return host::RunHeadless(options);
  return host::RunInWindow(options);
}
}  // namespace

int main(int argc, char** argv) {
  host::EndAtOnceOnTerminationSignals();
  host::ReportWritesToClosedPipes();
  if (!MemoryToStart()) {
    std::fputs(kOutOfMemory, stderr);
    return host::kOutOfMemoryStatus;
  }
  try {
    return RunFpdemo(argc, argv);
  } catch (const std::bad_alloc&) {
    // Wherever it ran out: building the virtual PC, a snapshot, the bench's reset.
    std::fputs(kOutOfMemory, stderr);
    return host::kOutOfMemoryStatus;
  }
}
