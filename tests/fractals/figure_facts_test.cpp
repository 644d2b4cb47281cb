// What complete drawings of each figure consist of.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "figure_harness.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/julia.h"
#include "fractals/tree.h"

namespace fractals_test {
namespace {

using Figures = FigureHarness;

// The limits start inverted and far outside the coordinates used, so the first Add sets all four.
// With no points, min stays above max.
struct Extent {
  int min_x = 1 << 20, max_x = -(1 << 20), min_y = 1 << 20, max_y = -(1 << 20);
  void Add(int x, int y) {
    min_x = std::min(min_x, x);
    max_x = std::max(max_x, x);
    min_y = std::min(min_y, y);
    max_y = std::max(max_y, y);
  }
};

// Takes in both end points of each line but not the pen width, so a thick line may reach further
// than the extent says.
Extent LineExtent() {
  Extent e;
  for (const DrawnLine& l : FigureHarness::Lines()) {
    e.Add(l.x0, l.y0);
    e.Add(l.x1, l.y1);
  }
  return e;
}

TEST_F(Figures, TreeHas2047LinesStartingWithTrunkAndFirstLeftBranch) {
  fractals::RunTreeDemonstration();
  const auto& lines = Lines();
  // 2047 = 2^11 - 1, the lines of a full binary tree of eleven levels. A fatal assertion is used
  // because the lines below index the list.
  ASSERT_EQ(lines.size(), 2047u);
  EXPECT_EQ(lines[0], (DrawnLine{0, -235, 0, -155, 6, 20}));
  EXPECT_EQ(lines[1], (DrawnLine{0, -155, -21, -95, 6, 14})) << "about (-21.7, -95.3), truncated";
  const auto leaves = std::count_if(lines.begin(), lines.end(), [](const DrawnLine& l) { return l.colour == 10; });
  // This is 1792 = 1024 + 512 + 256, as many lines as the three deepest of eleven doubling levels
  // hold.
  EXPECT_EQ(leaves, 2 * 896);
  std::set<int> widths;
  for (const DrawnLine& l : lines) widths.insert(l.pen_width);
  EXPECT_EQ(widths, (std::set<int>{20, 14, 10, 7, 5, 3, 2, 1, 0}));
  const Extent e = LineExtent();
  EXPECT_NEAR(e.min_x, -211, 1);
  EXPECT_NEAR(e.max_x, 234, 1);
  // The same y as the start of the trunk, so no branch reaches below its foot.
  EXPECT_EQ(e.min_y, -235);
  EXPECT_NEAR(e.max_y, 119, 1);
  EXPECT_EQ(Waits(), 1) << "the end screen waits once";
}

TEST_F(Figures, FernPlots10000PointsFromTheFirstAtPixel269x262) {
  fractals::RunFernDemonstration();
  const auto& points = Points();
  ASSERT_EQ(points.size(), 10000u);
  EXPECT_EQ(points[0], (DrawnPoint{269, 262, 10}));
  Extent e;
  for (const DrawnPoint& p : points) e.Add(p.x, p.y);
  EXPECT_NEAR(e.min_x, 188, 2);
  EXPECT_NEAR(e.max_x, 368, 2);
  EXPECT_NEAR(e.min_y, 35, 2);
  EXPECT_NEAR(e.max_y, 299, 2);
}

TEST_F(Figures, SecondFernGoesOnWithTheSameGeneratorWithoutReseeding) {
  fractals::RunFernDemonstration();
  // Held by value, so the first run's points survive the clearing and the second run.
  const auto first = Points();
  ClearDrawing();
  fractals::RunFernDemonstration();
  ASSERT_EQ(Points().size(), first.size());
  // A generator seeded afresh on each run would repeat the same points and fail here.
  EXPECT_NE(Points(), first);
}

TEST_F(Figures, TwinDragonHasTwoCurvesOf4096SegmentsStartingAsGiven) {
  fractals::RunDragonDemonstration();
  const auto& lines = Lines();
  ASSERT_EQ(lines.size(), 2u * 4096);
  EXPECT_EQ(lines[0], (DrawnLine{-150, -25, -150, -29, 12, 1}));
  EXPECT_EQ(lines[1], (DrawnLine{-150, -29, -145, -29, 12, 1}));
  EXPECT_EQ(lines[2], (DrawnLine{-145, -29, -145, -25, 12, 1}));
  // Indices 4095 and 4096 are the last segment of the first curve and the first of the second, so
  // the colour must change exactly between them.
  EXPECT_EQ(lines[4095].colour, 12);
  EXPECT_EQ(lines[4096].colour, 3);
  const Extent e = LineExtent();
  EXPECT_EQ(e.min_x, -248);
  EXPECT_EQ(e.max_x, 248);
  EXPECT_EQ(e.min_y, -221);
  EXPECT_EQ(e.max_y, 171);
}

TEST_F(Figures, HilbertCurveIsOnePolylineOf4095Segments) {
  fractals::RunHilbertDemonstration();
  const auto& lines = Lines();
  // 4095 = 4^6 - 1 segments join the 64 by 64 points of a level 6 curve. The points are 393.75 /
  // 63 = 6.25 apart, so -200, -193.75 and -187.5 truncate to the -200, -193 and -187 seen below.
  ASSERT_EQ(lines.size(), 4095u);
  EXPECT_EQ(lines[0], (DrawnLine{-200, -200, -200, -193, 14, 1}));
  EXPECT_EQ(lines[1], (DrawnLine{-200, -193, -193, -193, 14, 1}));
  EXPECT_EQ(lines[2], (DrawnLine{-193, -193, -193, -200, 14, 1}));
  EXPECT_EQ(lines[3], (DrawnLine{-193, -200, -187, -200, 14, 1}));
  // Each segment must start where the previous one ended; a fatal assertion stops at the first gap
  // instead of reporting thousands.
  for (size_t i = 1; i < lines.size(); ++i) {
    ASSERT_EQ(lines[i].x0, lines[i - 1].x1);
    ASSERT_EQ(lines[i].y0, lines[i - 1].y1);
  }
  EXPECT_EQ(lines.back().x1, -200);
  EXPECT_EQ(lines.back().y1, 193) << "193.75 truncated";
  const Extent e = LineExtent();
  EXPECT_EQ(e.min_x, -200);
  EXPECT_EQ(e.max_x, 193);
  EXPECT_EQ(e.min_y, -200);
  EXPECT_EQ(e.max_y, 193);
  // The level is a global that the drawing changes on its way down, so a missed restore would
  // alter the next drawing.
  EXPECT_EQ(fractals::HilbertLevel, 6) << "every call undid its decrement";
}

TEST_F(Figures, JuliaSetColoursEveryPixelBelowTheHintColumnByColumn) {
  fractals::RunJuliaDemonstration();  // no picture in the test's directory
  const auto& points = Points();
  // 640 columns of the rows 10 to 349 make 217600 points. Point (x, y) has index x * 340 + y - 10,
  // so 339 ends column 0 and 340 starts column 1.
  ASSERT_EQ(points.size(), 640u * 340);
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[0].y, 10);
  EXPECT_EQ(points[339].y, 349);
  EXPECT_EQ(points[340].x, 1);
  std::set<int> colours;
  for (const DrawnPoint& p : points) colours.insert(p.colour);
  // Set equality requires each of the seven colours to occur and rules out any other.
  EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace fractals_test
