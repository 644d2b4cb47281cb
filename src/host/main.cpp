// fpdemo: the floating-point demonstration on its virtual PC.
#include <cstdio>
#include <string>

#include "host/bench/bench_mode.h"
#include "host/cost_mode.h"
#include "host/headless_run.h"
#include "host/options.h"
#include "host/standard_output.h"
#include "host/termination_signals.h"
#include "host/watchdog.h"
#include "host/window/window_run.h"

int main(int argc, char** argv) {
  host::EndAtOnceOnTerminationSignals();
  host::ReportWritesToClosedPipes();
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
