#pragma once
#include "host/options.h"

namespace host {

// fpdemo --bench: times every demonstration in both modes, best of
// options.bench_repeat runs, and prints the table (or JSON) on standard
// output, the progress on standard error. The exit status of fpdemo.
int RunBenchMode(const HostOptions& options);

}  // namespace host
