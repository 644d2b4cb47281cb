#pragma once
// The program's entry operation: the start-up sequence and the main loop.
namespace spine {

// Returns 0 when the prerequisites end the program; every other end goes
// through the run-time's program exit.
int ProgramEntry();

}  // namespace spine
