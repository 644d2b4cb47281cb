#include "host/interactive/emblem_icon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kSize = 64;

uint32_t At(const std::vector<uint32_t>& icon, int x, int y) { return icon[static_cast<size_t>(y) * kSize + x]; }
uint32_t Alpha(uint32_t pixel) { return pixel >> 24; }
uint32_t Colour(uint32_t pixel) { return pixel & 0xFFFFFF; }

TEST(EmblemIcon, ShowsTheWhiteLensBetweenTwoBlackPiecesEdgedInYellow) {
  const std::vector<uint32_t> icon = host::EmblemIcon(kSize);
  ASSERT_EQ(icon.size(), static_cast<size_t>(kSize * kSize));
  EXPECT_EQ(At(icon, kSize / 2, kSize / 2), 0xFFFFFFFFu) << "the lens at the centre";
  int black = 0, yellow = 0;
  for (uint32_t pixel : icon) {
    if (Alpha(pixel) == 0xFF && Colour(pixel) == 0x000000) ++black;
    if (Alpha(pixel) == 0xFF && Colour(pixel) == 0xFFFF55) ++yellow;
  }
  EXPECT_GT(black, kSize * kSize / 2) << "the two pieces cover most of the square";
  EXPECT_GT(yellow, 4 * kSize) << "the outline runs round the square and the lens";
}

TEST(EmblemIcon, IsTheSameAfterAHalfTurn) {
  const std::vector<uint32_t> icon = host::EmblemIcon(kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) ASSERT_EQ(At(icon, x, y), At(icon, kSize - 1 - x, kSize - 1 - y)) << x << "," << y;
}

TEST(EmblemIcon, PiecesLieOnOppositeSidesOfTheLens) {
  const std::vector<uint32_t> icon = host::EmblemIcon(kSize);
  // The diagonal cut runs from the top left to the bottom right corner, so
  // the other two corners lie within a piece each.
  EXPECT_EQ(At(icon, kSize - 6, 5), 0xFF000000u);
  EXPECT_EQ(At(icon, 5, kSize - 6), 0xFF000000u);
}

}  // namespace
