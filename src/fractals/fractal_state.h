#pragma once
// State shared by the graphics demonstrations.
#include <cstdint>

namespace fractals {

// Colour of the mode banners and of the time line: each figure sets it from
// its colour set, and ThickLine to the colour of every line it draws.
extern int16_t BannerColour;
// Set when the arithmetic mode was switched during a drawing; the end
// screen then shows no time.
extern uint8_t ModeToggled;

// Demonstration numbers, which also pick the coprocessor note.
inline constexpr int kHilbertDemonstration = 8;
inline constexpr int kTreeDemonstration = 9;
inline constexpr int kDragonDemonstration = 10;
inline constexpr int kFernDemonstration = 11;
inline constexpr int kJuliaDemonstration = 12;

}  // namespace fractals
