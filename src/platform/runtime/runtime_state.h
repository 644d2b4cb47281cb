#pragma once
// Start-up resets of the run-time's modules, called by StartRuntime.

namespace runtime {

void ResetConsoleState();
void ResetRandomState();
void ResetHeapAccount();

}  // namespace runtime
