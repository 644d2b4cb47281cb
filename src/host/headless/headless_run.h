#pragma once
#include "host/options.h"

namespace host {

// Runs the program driven by the key script; the exit status of fpdemo.
int RunHeadless(const HostOptions& options);

}  // namespace host
