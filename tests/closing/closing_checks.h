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

namespace closing_test {

using PixelSet = std::set<std::pair<int, int>>;

struct Box {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

inline constexpr Box kScreen{0, 0, 639, 349};

// 0x00RRGGBB of colour 0-15 with the default EGA palette.
uint32_t DefaultRgb(int colour);

// The ink of `text` in the BIOS 8 x 14 set, 8 pixels a character, with its
// baseline row (row 10 of each cell) at y.
PixelSet KitTextPixels(const std::string& text, int x, int baseline);

PixelSet PixelsOf(const fpdemo_test::Image& image, uint32_t rgb, const Box& box = kScreen);
int CountOf(const fpdemo_test::Image& image, uint32_t rgb, const Box& box = kScreen);
// Every colour that occurs within `box`.
std::set<uint32_t> ColoursIn(const fpdemo_test::Image& image, const Box& box = kScreen);

struct ScreenPosition {
  double x, y;
};
// The 24 corners of the two pieces at `pose`, projected in double precision
// on the 640 x 350 screen (the engine works in floats).
std::vector<ScreenPosition> ProjectedCorners(const earthmoon::Pose& pose);

}  // namespace closing_test
