#pragma once
// Looking at regions of a snapshot: which pixels of a colour lie in a box.
#include <cstdint>
#include <set>
#include <utility>

#include "support/png_reader.h"

namespace fpdemo_test {

using PixelSet = std::set<std::pair<int, int>>;

struct Box {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

inline constexpr Box kWholeScreen{0, 0, 639, 349};

// Pixels of `rgb` within `box`.
PixelSet PixelsOf(const Image& image, uint32_t rgb, const Box& box = kWholeScreen);
int CountOf(const Image& image, uint32_t rgb, const Box& box = kWholeScreen);
// Every colour that occurs within `box`.
std::set<uint32_t> ColoursIn(const Image& image, const Box& box = kWholeScreen);

}  // namespace fpdemo_test
