#pragma once
// A wall-clock guard for runs that hang.
namespace host {

// After `seconds` (0: never) the process ends with kTimeoutStatus.
void StartWatchdog(unsigned seconds);

}  // namespace host
