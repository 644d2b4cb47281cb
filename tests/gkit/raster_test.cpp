/*
 * Draws lines, points, boxes and page fills on the simulated adapter and reads the pixels back.
 * Many checks compare the set of pixels that differ from colour 0 with an expected set, so a stray
 * pixel fails as surely as a missing one. FastLineFlag chooses between two line routines whose
 * pixels can differ, and exclusive or mode changes what a second drawing does, so both are set
 * before the call they are meant to affect.
 */
#include "gkit/raster.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "gkit/pages.h"
#include "kit_fixture.h"

namespace {

using gkit_test::KitTest;
using gkit_test::Adapter;
using gkit_test::CountColour;
using gkit_test::PagePixels;
using gkit_test::Pixel;
using Points = std::set<std::pair<int, int>>;

// The pixels of a page that differ from colour 0.
Points InkedPixels(int page = 0) {
  Points points;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (Pixel(x, y, page) != 0) points.insert({x, y});
  return points;
}

struct LineCase {
  const char* name;
  int16_t x1, y1, x2, y2;
  uint16_t fast_line;
  std::vector<std::pair<int, int>> pixels;
};

class DrawLinePixels : public KitTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(DrawLinePixels, SetsExactlyThesePixels) {
  const LineCase& c = GetParam();
  gkit::Kit().FastLineFlag = c.fast_line;
  gkit::DrawLine(c.x1, c.y1, c.x2, c.y2, 9);
  EXPECT_EQ(InkedPixels(), Points(c.pixels.begin(), c.pixels.end()));
  // InkedPixels tells colour 0 from the rest but not one ink from another, so the colour needs its
  // own check.
  for (auto [x, y] : c.pixels) EXPECT_EQ(Pixel(x, y), 9);
}

// Both ends belong to the row: Row(5, 3, 10) has eight pixels.
std::vector<std::pair<int, int>> Row(int y, int x1, int x2) {
  std::vector<std::pair<int, int>> row;
  for (int x = x1; x <= x2; ++x) row.push_back({x, y});
  return row;
}

// The two routines break ties differently. From (0,0) to (4,2) the exact y at x = 1 is 0.5: the
// fast line already steps to 1, the plotted one stays at 0. The pixels of rising_fast_from_right
// are those of a walk from the left end, stepping at x = 1, although the call starts at the right.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawLinePixels,
    ::testing::Values(
        LineCase{"horizontal_reversed", 10, 5, 3, 5, 1, Row(5, 3, 10)},
        LineCase{"horizontal_across_bytes", 6, 2, 17, 2, 0, Row(2, 6, 17)},
        LineCase{"horizontal_in_one_byte", 9, 0, 12, 0, 1, Row(0, 9, 12)},
        LineCase{"single_point", 7, 7, 7, 7, 1, {{7, 7}}},
        LineCase{"vertical_upwards", 4, 9, 4, 6, 1, {{4, 6}, {4, 7}, {4, 8}, {4, 9}}},
        LineCase{"shallow_fast", 0, 0, 4, 2, 1, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        LineCase{"shallow_plotted", 0, 0, 4, 2, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
        LineCase{"steep_fast", 0, 0, 2, 4, 1, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        LineCase{"steep_plotted", 0, 0, 2, 4, 0, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 4}}},
        LineCase{"rising_fast_from_right", 4, 0, 0, 2, 1, {{0, 2}, {1, 1}, {2, 1}, {3, 0}, {4, 0}}},
        LineCase{"diagonal_fast_across_byte", 5, 10, 9, 6, 1, {{5, 10}, {6, 9}, {7, 8}, {8, 7}, {9, 6}}},
        LineCase{"diagonal_plotted", 5, 10, 9, 6, 0, {{5, 10}, {6, 9}, {7, 8}, {8, 7}, {9, 6}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitTest, LineOffThePageDropsOnlyThePixelsOutside) {
  gkit::DrawLine(-5, 3, 4, 3, 2);
  EXPECT_EQ(InkedPixels(), Points({{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
  gkit::DrawLine(700, 0, 700, 349, 2);
  gkit::DrawLine(0, 500, 639, 500, 2);
  EXPECT_EQ(InkedPixels().size(), 5u);
}

TEST_F(KitTest, PlotPointKeepsTheOtherPixelsOfTheByte) {
  gkit::DrawLine(8, 0, 15, 0, 5);
  // Colour 12 has to replace 5, not join it: merely adding its planes to those already set would
  // give 13.
  gkit::PlotPoint(10, 0, 12);
  for (int x = 8; x <= 15; ++x) EXPECT_EQ(Pixel(x, 0), x == 10 ? 12 : 5) << x;
}

TEST_F(KitTest, RoutinesRestoreTheGraphicsController) {
  // On the EGA exclusive or is selected in the data rotate register, so a 0 there afterwards shows
  // that the mode was not left switched on in the adapter.
  gkit::SetXorMode(1);
  gkit::DrawLine(0, 0, 30, 7, 3);
  gkit::PlotPoint(1, 1, 3);
  const pc::Adapter& a = Adapter();
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kBitMask), 0xFF);
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kGraphicsMode), 0);
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kDataRotate), 0);
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kEnableSetReset), 0);
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kSetReset), 0);
}

TEST_F(KitTest, BoxOutlineSetsItsEightyPixelsOnly) {
  gkit::DrawLine(5, 20, 15, 20, 3);  // inside the box, must stay
  gkit::DrawBox(0, 10, 20, 30, 15, 0, -1);
  Points outline;
  for (int x = 0; x <= 20; ++x) outline.insert({x, 10}), outline.insert({x, 30});
  for (int y = 10; y <= 30; ++y) outline.insert({0, y}), outline.insert({20, y});
  // Two rows of 21 and two columns of 19 between them; the set keeps a corner once although both
  // loops insert it.
  EXPECT_EQ(outline.size(), 80u);
  for (auto [x, y] : outline) EXPECT_EQ(Pixel(x, y), 15);
  EXPECT_EQ(CountColour(15), 80);
  EXPECT_EQ(CountColour(3), 11);
}

TEST_F(KitTest, XorBoxOutlineFlipsEachPixelOnceAndTwiceRestores) {
  gkit::DrawBox(0, 0, 100, 100, 6, 1, -1);
  const auto before = PagePixels();
  gkit::SetXorMode(1);
  gkit::DrawBox(0, 10, 20, 30, 15, 0, -1);
  // A corner lies on two sides. Drawn with both, it would be flipped back to 6; flipped once it is
  // 6 ^ 15 = 9.
  EXPECT_EQ(Pixel(0, 10), 6 ^ 15);  // a corner
  EXPECT_EQ(Pixel(20, 30), 6 ^ 15);
  EXPECT_EQ(Pixel(10, 10), 6 ^ 15);
  EXPECT_EQ(CountColour(6 ^ 15), 80);
  gkit::DrawBox(0, 10, 20, 30, 15, 0, -1);
  EXPECT_EQ(PagePixels(), before);
}

TEST_F(KitTest, FilledBoxRows) {
  EXPECT_EQ(gkit::DrawBox(3, 7, 9, 7, 4, 1, -1), 0);
  EXPECT_EQ(InkedPixels(), Points({{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}}));
  gkit::DrawBox(3, 9, 9, 8, 4, 1, -1);  // y1 > y2 draws nothing
  EXPECT_EQ(InkedPixels().size(), 7u);
}

TEST_F(KitTest, PatternedBoxIsOutlinedAndRefused) {
  EXPECT_EQ(gkit::DrawBox(0, 0, 4, 4, 7, 1, 0x5555), -1);
  // The outline of a 5 x 5 box is 16 pixels. The second call, with colour -1, is refused the same
  // way and adds no ink.
  EXPECT_EQ(CountColour(7), 16);
  EXPECT_EQ(Pixel(2, 2), 0);
  EXPECT_EQ(gkit::DrawBox(10, 10, 14, 14, -1, 1, 0x5555), -1);
  EXPECT_EQ(CountColour(0), 640 * 350 - 16);
}

TEST_F(KitTest, ClearPageFillsTheDrawingPageAndKeepsXorMode) {
  gkit::SetXorMode(1);
  gkit::SelectDrawPage(1, 0);
  EXPECT_EQ(gkit::ClearPage(15), 0);
  gkit::ClearPage(15);  // not flipped back: exclusive or is suspended
  EXPECT_EQ(CountColour(15, 1), 640 * 350);
  EXPECT_EQ(CountColour(0, 0), 640 * 350);
  EXPECT_EQ(gkit::Kit().XorMode, 1);
}

TEST(ClearPageMode18, FillsAll640By480Pixels) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  gkit::Kit() = gkit::KitState{};
  gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(18, 0, 0);
  // Mode 18 needs 480 * 80 = 38400 bytes of a plane, where 350 rows take 28000, so a fill sized
  // for the other tests' page would stop short. The byte after the last row must stay 0.
  gkit::ClearPage(15);
  const pc::Adapter& a = pc::TheMachine().adapter;
  for (int p = 0; p < 4; ++p) {
    for (uint32_t i = 0; i < 480 * 80; ++i) ASSERT_EQ(a.PlaneData(p)[i], 0xFF) << "plane " << p << " byte " << i;
    EXPECT_EQ(a.PlaneData(p)[480 * 80], 0x00);
  }
}

}  // namespace
