#pragma once
// The lines of a graphics demonstration screen: the start lines at the top,
// the mode banner in a band at the bottom, and the black bands themselves.
#include <cstdint>

namespace demoscreen {

// The two text lines at the top and, with a coprocessor, the mode banner.
void ShowStartLines();
// The mode banner in BannerColour, in a cleared band whose bottom row is y.
void ShowEmulationBanner(int16_t y);
void ShowCoprocessorBanner(int16_t y);
// The banner of the arithmetic mode in force.
void ShowModeBanner(int16_t y);
// Colour-0 bands: the top two text lines, and one text line ending at row y.
void ClearTopBand();
void ClearBottomBand(int16_t y);

}  // namespace demoscreen
