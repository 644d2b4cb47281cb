#pragma once
#include "host/options.h"

namespace host {

// fpdemo --costs: prints the machine's cost table; the exit status of fpdemo.
int RunCostMode(const HostOptions& options);

}  // namespace host
