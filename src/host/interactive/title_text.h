#pragma once
// The title of the window or page that shows the PC: the machine whose
// speed the PC runs at, the arithmetic mode in force and whether the PC is
// paused.
#include <cstdint>
#include <string>

#include "platform/pc/machine_models.h"

namespace host {

struct TitleState {
  pc::MachineModel model = pc::MachineModel::kAt;
  bool coprocessor_fitted = true;
  int16_t arithmetic_mode = 0;  // 1 coprocessor, 2 emulation; anything else is not named
  bool paused = false;

  bool operator==(const TitleState&) const = default;
};

// For instance "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed) - coprocessor".
std::string TitleText(const TitleState& state);

}  // namespace host
