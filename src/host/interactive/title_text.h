#pragma once
// The title of the window or page that shows the PC: the machine whose
// speed the PC runs at, the arithmetic mode in force, the time a running
// stopwatch has counted so far and whether the PC is paused.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/machine_models.h"

namespace host {

struct TitleState {
  pc::MachineModel model = pc::MachineModel::kAt;
  bool coprocessor_fitted = true;
  int16_t arithmetic_mode = 0;  // 1 coprocessor, 2 emulation; anything else is not named
  bool paused = false;
  std::optional<int64_t> stopwatch_seconds;  // whole seconds of a timed run so far

  bool operator==(const TitleState&) const = default;
};

// For instance "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed) - coprocessor",
// and while a run is timed "... - coprocessor - stopwatch 4:17".
std::string TitleText(const TitleState& state);

}  // namespace host
