#pragma once
// The demonstrations whose floating-point work the program times, each run
// as the program runs it (the same bodies, sites and drawing) on a freshly
// reset virtual PC, and measured with the program's stopwatch.
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/pc/machine_models.h"

namespace bench_support {

enum class Arithmetic { kEmulation, kCoprocessor };

struct Demonstration {
  std::string_view name;
  // The work runs on the coprocessor whenever one is installed (the Julia
  // set, the closing sequence), so its emulated run needs a PC without one.
  bool coprocessor_whenever_installed;
  // Set-up and timed work on a started machine in the arithmetic mode of the
  // run; the stopwatch's readings are left around the work.
  void (*run)();
};

// The seven calculations, the five figures, the Earth-Moon tumble and the
// emblem flight of the closing sequence, in menu order.
std::span<const Demonstration> AllDemonstrations();
std::span<const Demonstration> Calculations();
std::span<const Demonstration> Figures();

// One run of `demonstration` in `arithmetic` on a fresh PC like the user's,
// which has a coprocessor when `pc_has_coprocessor` (kCoprocessor needs one),
// at the speed of `model`: the stopwatch's exact nanoseconds (modelled ones
// on a period machine), 0 when the work was not timed.
int64_t TimeDemonstration(const Demonstration& demonstration, Arithmetic arithmetic, bool pc_has_coprocessor,
                          pc::MachineModel model = pc::MachineModel::kToday);

}  // namespace bench_support
