#pragma once

namespace runtime {

// The run-time start-up of a fresh program: console attribute light grey on
// black, no pending extended key, random state 1, no heap block held. The
// host calls it before it starts the program.
void StartRuntime();

}  // namespace runtime
