#pragma once
#include "host/options.h"

namespace host {

// Runs the program in a window; without a display, says so and returns 1.
int RunInWindow(const HostOptions& options);

}  // namespace host
