#include "fractals/thick_line.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "demoscreen/graphics_state.h"
#include "fractals/display_helpers.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

class ThickLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    pc::SetVideoMode(pc::kEgaHighMode);
    fractals::PenWidth = 1;
  }
  // Eight pixels share an offset, so x must stay within 0 to 639 or it would name a pixel of
  // another row.
  static int Pixel(int x, int y) { return pc::TheMachine().adapter.PixelColour(y * 80 + x / 8, x % 8); }
  static Pixels Lit() {
    Pixels lit;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x)
        if (Pixel(x, y)) lit.insert({x, y});
    return lit;
  }
};

struct RowCase {
  int16_t y, row;
};

class ScreenRow : public ::testing::TestWithParam<RowCase> {};

// The row is 170 minus the rounded-down product. For y -1, -93 / 128 rounds down to -1 and gives
// 171; for y 1 it rounds to 0 and gives 170.
TEST_P(ScreenRow, CompressesYBy93Over128RoundingDown) {
  EXPECT_EQ(fractals::ScreenRowOf(GetParam().y), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Rows, ScreenRow,
                         ::testing::Values(RowCase{-235, 341}, RowCase{-155, 283}, RowCase{0, 170}, RowCase{193, 30},
                                           RowCase{-1, 171}, RowCase{1, 170}));

TEST_F(ThickLineTest, StartIsNotPlottedEndIs) {
  fractals::ThickLine(0, 0, 3, 0, 5);
  EXPECT_EQ(Lit(), (Pixels{{321, 170}, {322, 170}, {323, 170}}));
  EXPECT_EQ(Pixel(323, 170), 5);
  EXPECT_EQ(demoscreen::BannerColour, 5);
}

TEST_F(ThickLineTest, SegmentOnOneScreenPointDrawsNothing) {
  fractals::ThickLine(10, 0, 10, 1, 5);  // y 0 and 1 both map to row 170
  EXPECT_TRUE(Lit().empty());
}

// Two thirds of the way, on row 172, x is still 320; the sideways step comes with the last row,
// not at the nearest pixel.
TEST_F(ThickLineTest, SteepLineStepsTheMinorAxisByTheErrorTerm) {
  fractals::ThickLine(0, 0, 1, -4, 2);  // rows 170 to 173 (y -4 maps to 170 + 3)
  EXPECT_EQ(Lit(), (Pixels{{320, 171}, {320, 172}, {321, 173}}));
}

struct PenCase {
  int16_t pen;
  int run;
};

class PenWidthTest : public ThickLineTest, public ::testing::WithParamInterface<PenCase> {};

// The run is 2 * (pen / 2) + 1 pixels, centred on the line, so pens 2 and 3 both give 3.
TEST_P(PenWidthTest, RunsAcrossTheMajorDirection) {
  fractals::PenWidth = GetParam().pen;
  fractals::ThickLine(0, 0, 0, -10, 4);  // vertical: horizontal runs on rows 171 to 178
  const Pixels lit = Lit();
  int in_row = 0;
  for (const auto& [x, y] : lit) in_row += y == 178;
  EXPECT_EQ(in_row, GetParam().run);
  EXPECT_EQ(lit.size(), static_cast<size_t>(GetParam().run) * 8);
}

INSTANTIATE_TEST_SUITE_P(Pens, PenWidthTest,
                         ::testing::Values(PenCase{0, 1}, PenCase{1, 1}, PenCase{2, 3}, PenCase{3, 3}, PenCase{14, 15},
                                           PenCase{20, 21}));

TEST_F(ThickLineTest, RunsCentredOffTheScreenAreSkipped) {
  fractals::PenWidth = 20;
  fractals::ThickLine(-330, 160, -310, 160, 1);  // x -10 to 10 on screen row 54
  const Pixels lit = Lit();
  EXPECT_EQ(lit.size(), 11u * 21) << "only the runs centred at x 0 to 10, each whole";
  // A run at a negative x would show up near the right edge of the row above, which this bound
  // catches.
  for (const auto& [x, y] : lit) EXPECT_LE(x, 10);
}

TEST_F(ThickLineTest, RunPixelsBelowTheScreenAreDropped) {
  fractals::PenWidth = 20;
  fractals::ThickLine(0, -240, 5, -240, 1);  // row 345: runs from 335 would reach 355
  int drawn = 0;
  for (const auto& [x, y] : Lit()) drawn += y >= 335;
  // Columns 321 to 325 each keep rows 335 to 349, 15 of their 21 pixels.
  EXPECT_EQ(drawn, 5 * 15);
  const uint8_t* plane = pc::TheMachine().adapter.PlaneData(0);
  // Lit stops at row 349, so the rows below are read straight from memory; colour 1 sets plane 0
  // alone.
  for (int offset = 350 * 80; offset < 360 * 80; ++offset) ASSERT_EQ(plane[offset], 0) << offset;
}

}  // namespace
