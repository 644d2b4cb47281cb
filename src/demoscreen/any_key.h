#pragma once
// The key that answers a demonstration's prompt.

namespace demoscreen {

// Waits for any key with the run-time's key read and takes an extended one
// whole: its scan code, which the key read keeps for its next call, would
// otherwise answer the next prompt at once.
void WaitForAnyKey();

}  // namespace demoscreen
