#pragma once
// State shared by the graphics demonstrations.
#include <cstdint>

namespace demoscreen {

// Colour of the mode banners and of the time line: each demonstration sets
// it from its colour set, and the fractals' ThickLine to the colour of every
// line it draws.
extern int16_t BannerColour;
// Set when the arithmetic mode was switched during a drawing; the end
// screen then shows no time.
extern uint8_t ModeToggled;

// Whether a demonstration starts in its coprocessor colour set: a
// coprocessor is installed and in use.
bool UsesCoprocessorColours();

}  // namespace demoscreen
