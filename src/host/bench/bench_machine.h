#pragma once
// A fresh virtual PC with the program state start-up leaves, for running the
// program's demonstrations outside its menus: the real clock, and a host that
// answers every wait for a key with Enter at once and lets delays pass
// without sleeping and without moving the clock, so a stopwatch around the
// work measures the work alone.

#include "platform/pc/host_hooks.h"
#include "platform/pc/machine.h"

namespace bench_support {

// A fresh virtual PC on `settings`, shown by `host`, with the program state
// that start-up leaves before the main window: the run-time, the kit and the
// floating-point package started (no environment), the coprocessor facts and
// mode, the graphics driver and screen bounds.
void StartProgramMachine(const pc::MachineSettings& settings, pc::HostHooks& host);

// On a fresh PC, loads the start-up file from the current directory and its
// first language, as start-up does when that language is chosen: the demonstrations then draw
// the program's texts, and spend the program's time on them (the twin dragon
// redraws its mode banner while timed). Whether both were loaded.
bool LoadFirstLanguage();

// With `coprocessor`, a PC with one, in coprocessor mode; otherwise a PC
// without one, in emulation; running at the speed of `model`.
void StartBenchMachine(bool coprocessor, pc::MachineModel model = pc::MachineModel::kToday);

}  // namespace bench_support
