/*
 * Holds the banner colour and the mode-switch flag that the figures share, with their starting
 * values.
 */
#include "fractals/fractal_state.h"

namespace fractals {

int16_t BannerColour = 15;
uint8_t ModeToggled = 0;

}  // namespace fractals
