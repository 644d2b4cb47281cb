#include "platform/pc/bios_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstdint>
#include <span>
#include <vector>

namespace {

using Glyph = std::span<const std::uint8_t>;

struct FontView {
  const char* name;
  int height;
  const std::uint8_t* data;
  Glyph operator[](int code) const {
    return {data + static_cast<std::size_t>(code * height), static_cast<std::size_t>(height)};
  }
};

const std::vector<FontView> kFonts = {
    {"8x8", 8, &pc::kFont8x8[0][0]},
    {"8x14", 14, &pc::kFont8x14[0][0]},
    {"8x16", 16, &pc::kFont8x16[0][0]},
};

bool IsBlank(Glyph glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

bool Pixel(Glyph glyph, int row, int column) { return (glyph[static_cast<std::size_t>(row)] >> (7 - column)) & 1; }

// Bits 7..1 reversed: the glyph mirrored across its seven drawing columns.
std::uint8_t MirrorSevenColumns(std::uint8_t row) {
  std::uint8_t mirrored = 0;
  for (int column = 0; column < 7; ++column) {
    if ((row >> (7 - column)) & 1) mirrored |= static_cast<std::uint8_t>(1 << (1 + column));
  }
  return mirrored;
}

class EachFont : public testing::TestWithParam<FontView> {};

INSTANTIATE_TEST_SUITE_P(BiosFonts, EachFont, testing::ValuesIn(kFonts),
                         [](const auto& info) { return std::string("font") + info.param.name; });

TEST_P(EachFont, OnlyTheThreeSpacesAreBlank) {
  const FontView& font = GetParam();
  for (int code = 0; code < pc::kGlyphCount; ++code) {
    const bool space = code == 0x00 || code == 0x20 || code == 0xFF;
    EXPECT_EQ(IsBlank(font[code]), space) << std::hex << "code " << code;
  }
}

// Stand-ins of the console fonts (an arrow for a triangle, a single line for
// a double one) would show up as two codes with the same glyph.
TEST_P(EachFont, EveryVisibleGlyphIsDistinct) {
  const FontView& font = GetParam();
  for (int a = 1; a < pc::kGlyphCount; ++a) {
    for (int b = a + 1; b < pc::kGlyphCount; ++b) {
      if (IsBlank(font[a])) continue;
      EXPECT_FALSE(std::equal(font[a].begin(), font[a].end(), font[b].begin()))
          << std::hex << "codes " << a << " and " << b;
    }
  }
}

TEST_P(EachFont, FullBlockIsAllInk) {
  const FontView& font = GetParam();
  for (std::uint8_t row : font[0xDB]) EXPECT_EQ(row, 0xFF);
}

// The upper and lower half blocks are solid rows that meet in the middle of
// the cell (the 16-row font splits 7 + 9, as the VGA does); the side halves
// are solid columns.
TEST_P(EachFont, HalfBlocksSplitTheCell) {
  const FontView& font = GetParam();
  const auto upper_rows = std::ranges::count(font[0xDF], 0xFF);
  EXPECT_LE(std::abs(upper_rows - font.height / 2), 1);
  for (int row = 0; row < font.height; ++row) {
    const auto r = static_cast<std::size_t>(row);
    EXPECT_EQ(font[0xDF][r], row < upper_rows ? 0xFF : 0x00) << "upper half, row " << row;
    EXPECT_EQ(font[0xDC][r], row < upper_rows ? 0x00 : 0xFF) << "lower half, row " << row;
    EXPECT_EQ(font[0xDD][r], 0xF0) << "left half, row " << row;
    EXPECT_EQ(font[0xDE][r], 0x0F) << "right half, row " << row;
  }
}

TEST_P(EachFont, PointersAtTenAndElevenAreMirrorImages) {
  const FontView& font = GetParam();
  for (int row = 0; row < font.height; ++row) {
    EXPECT_EQ(MirrorSevenColumns(font[0x10][static_cast<std::size_t>(row)]), font[0x11][static_cast<std::size_t>(row)])
        << "row " << row;
  }
  // A solid triangle, not the arrow the console fonts offer: every inked row
  // starts at the left edge.
  for (std::uint8_t row : font[0x10]) EXPECT_TRUE(row == 0 || (row & 0x80)) << std::hex << int(row);
}

TEST_P(EachFont, LetterAIsMirrorSymmetric) {
  const FontView& font = GetParam();
  int ink = 0;
  for (std::uint8_t row : font['A']) {
    EXPECT_EQ(MirrorSevenColumns(row), row);
    ink += std::popcount(row);
  }
  EXPECT_GT(ink, font.height);
}

TEST_P(EachFont, LetterHHasTwoStrokesAndOneBar) {
  const FontView& font = GetParam();
  const Glyph h = font['H'];
  int stroke_rows = 0;
  int bar_rows = 0;
  for (int row = 0; row < font.height; ++row) {
    if (h[static_cast<std::size_t>(row)] == 0) continue;
    const bool left = Pixel(h, row, 0) || Pixel(h, row, 1);
    const bool right = Pixel(h, row, 5) || Pixel(h, row, 6);
    const bool middle = Pixel(h, row, 3);
    EXPECT_TRUE(left && right) << "row " << row;
    (middle ? bar_rows : stroke_rows) += 1;
  }
  EXPECT_EQ(bar_rows, 1);
  EXPECT_GE(stroke_rows, 5);
}

// The text-mode fonts draw the window frames. (The 8-row graphics font draws
// its double lines thinner than its single ones.)
class TextFont : public testing::TestWithParam<FontView> {};

INSTANTIATE_TEST_SUITE_P(BiosFonts, TextFont, testing::Values(kFonts[1], kFonts[2]),
                         [](const auto& info) { return std::string("font") + info.param.name; });

// Box-drawing glyphs join their neighbours: whatever leaves a cell's edge is
// exactly what the straight single or double line has there.
TEST_P(TextFont, BoxDrawingGlyphsJoin) {
  const FontView& font = GetParam();
  auto column = [&](int code, int x) {
    std::vector<bool> pixels;
    for (int row = 0; row < font.height; ++row) pixels.push_back(Pixel(font[code], row, x));
    return pixels;
  };
  const std::vector<bool> no_column(static_cast<std::size_t>(font.height), false);
  for (int code = 0xB3; code <= 0xDA; ++code) {
    for (int x : {0, 7}) {
      const auto edge = column(code, x);
      EXPECT_TRUE(edge == no_column || edge == column(0xC4, x) || edge == column(0xCD, x))
          << std::hex << "code " << code << " column " << x;
    }
    for (int y : {0, font.height - 1}) {
      const std::uint8_t edge = font[code][static_cast<std::size_t>(y)];
      EXPECT_TRUE(edge == 0 || edge == font[0xB3][static_cast<std::size_t>(y)] ||
                  edge == font[0xBA][static_cast<std::size_t>(y)])
          << std::hex << "code " << code << " row " << y;
    }
  }
}

}  // namespace
