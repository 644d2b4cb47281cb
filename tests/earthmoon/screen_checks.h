#pragma once
// Reading the demonstration's snapshots: colours of the default palette,
// the background picture as the adapter shows it, and text as the graphics
// library draws it.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "support/png_reader.h"

namespace earthmoon_test {

using PixelSet = std::set<std::pair<int, int>>;

struct Box {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// 0x00RRGGBB of colour 0-15 with the default EGA palette.
uint32_t DefaultRgb(int colour);

// The screen right after the background picture was shown.
fpdemo_test::Image PictureScreen();

// The pixels the library's default font sets for `text` at (x, y).
PixelSet TextPixels(const std::string& text, int x, int y);

// Pixels of `rgb` within `box`.
PixelSet PixelsOf(const fpdemo_test::Image& image, uint32_t rgb, const Box& box);
int CountOf(const fpdemo_test::Image& image, uint32_t rgb, const Box& box = {0, 0, 639, 349});

// Pixels outside every box that differ from `reference`.
int DifferencesOutside(const fpdemo_test::Image& image, const fpdemo_test::Image& reference,
                       std::initializer_list<Box> boxes);

}  // namespace earthmoon_test
