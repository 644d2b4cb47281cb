#pragma once
// Fixed lists of message references shared by the menus.
#include <array>

#include "frame/language_file.h"

namespace frame {

inline constexpr std::array<MessageRef, 5> kMainMenuItems{1, 2, 3, 4, 5};
inline constexpr std::array<MessageRef, 6> kFractalMenuItems{10, 11, 12, 13, 14, 15};
inline constexpr std::array<MessageRef, 8> kCalculationLabels{32, 33, 36, 37, 38, 40, 41, 42};

}  // namespace frame
