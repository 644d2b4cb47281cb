#pragma once
// Reading closing-sequence screens: the default palette's colours, text as
// the kit draws it from the 8 x 14 set, and the emblem's projected corners.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "earthmoon/pose.h"
#include "support/png_reader.h"
#include "support/screen_regions.h"

namespace closing_test {

using fpdemo_test::Box;
using fpdemo_test::ColoursIn;
using fpdemo_test::CountOf;
using fpdemo_test::PixelSet;
using fpdemo_test::PixelsOf;

inline constexpr Box kScreen = fpdemo_test::kWholeScreen;

// 0x00RRGGBB of colour 0-15 with the default EGA palette.
uint32_t DefaultRgb(int colour);

// The ink of `text` in the BIOS 8 x 14 set, 8 pixels a character, with its
// baseline row (row 10 of each cell) at y.
PixelSet KitTextPixels(const std::string& text, int x, int baseline);


struct ScreenPosition {
  double x, y;
};
// The 24 corners of the two pieces at `pose`, projected in double precision
// on the 640 x 350 screen (the engine works in floats).
std::vector<ScreenPosition> ProjectedCorners(const earthmoon::Pose& pose);

}  // namespace closing_test
