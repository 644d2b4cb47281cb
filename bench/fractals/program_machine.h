#pragma once
// A fresh virtual PC with the program state start-up leaves, for running the
// fractal routines outside the program: the real clock, and a host that
// answers every wait for a key with Enter.

namespace fractals_bench {

// With `coprocessor`, in coprocessor mode; otherwise a PC without one.
void StartProgramMachine(bool coprocessor);

}  // namespace fractals_bench
