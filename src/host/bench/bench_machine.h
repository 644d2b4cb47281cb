#pragma once
// A fresh virtual PC with the program state start-up leaves, for running the
// program's demonstrations outside its menus: the real clock, and a host that
// answers every wait for a key with Enter at once and lets delays pass
// without sleeping and without moving the clock, so a stopwatch around the
// work measures the work alone.

namespace bench_support {

// With `coprocessor`, a PC with one, in coprocessor mode; otherwise a PC
// without one, in emulation.
void StartBenchMachine(bool coprocessor);

}  // namespace bench_support
