#pragma once
#include "host/options.h"

namespace host {

// Runs the program in a window; without a display, says so in one line and
// returns kUsageStatus, as for bad options.
int RunInWindow(const HostOptions& options);

}  // namespace host
