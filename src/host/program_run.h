#pragma once
// One run of the program on a fresh virtual PC, whichever host shows it.
#include "platform/pc/host_hooks.h"
#include "platform/pc/machine.h"

namespace host {

// Resets the machine, the run-time, the text-window kit and the
// floating-point package (which reads the environment), runs the program to
// its end and returns its exit status, 0 to 255. The last text screen goes to
// standard output, as DOS leaves it on the console; when it cannot be written
// the status is kOutputFailedStatus.
int RunProgram(const pc::MachineSettings& settings, pc::HostHooks& host);

}  // namespace host
