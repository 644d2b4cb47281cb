/*
 * Checks fillpoly and floodfill on plain, concave, clipped and very long regions. fillpoly takes
 * its corners and draws both fill and outline, while the floodfill tests first draw a border with
 * Outline, or rely on the viewport, and then fill from a seed point. The fill colour comes from
 * setfillstyle and the outline colour from setcolor, so both are normally set before drawing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graph_test_support.h"
#include "platform/graph/graph.h"

namespace {

using graph_test::GraphTest;

// Draws a closed outline through the points with lineto.
void Outline(const std::vector<int>& xy) {
  // xy holds x, y pairs and must have at least one. The last lineto returns to the first point;
  // without it a flood fill could leak out through the gap.
  graph::moveto(xy[0], xy[1]);
  for (size_t i = 2; i < xy.size(); i += 2) graph::lineto(xy[i], xy[i + 1]);
  graph::lineto(xy[0], xy[1]);
}

TEST_F(GraphTest, FillpolyFillsTheRectangleAndOutlinesItInTheCurrentColour) {
  const int box[] = {10, 20, 30, 20, 30, 25, 10, 25};
  graph::setfillstyle(graph::SOLID_FILL, 4);
  graph::setcolor(15);
  graph::fillpoly(4, box);
  // The loops go one pixel beyond the box on each side to catch a fill or outline that spills
  // over.
  for (int y = 19; y <= 26; ++y) {
    for (int x = 9; x <= 31; ++x) {
      const bool within = x >= 10 && x <= 30 && y >= 20 && y <= 25;
      const bool edge = within && (x == 10 || x == 30 || y == 20 || y == 25);
      EXPECT_EQ(Pixel(x, y), edge ? 15 : (within ? 4 : 0)) << x << "," << y;
    }
  }
}

TEST_F(GraphTest, FillpolyFillsAConcavePolygonAndLeavesItsNotchEmpty) {
  // A U: the notch between x 20 and 40 reaches down to y 30.
  const int u[] = {10, 10, 20, 10, 20, 30, 40, 30, 40, 10, 50, 10, 50, 40, 10, 40};
  graph::setfillstyle(graph::SOLID_FILL, 2);
  graph::setcolor(2);
  graph::fillpoly(8, u);
  EXPECT_EQ(Pixel(15, 20), 2);
  EXPECT_EQ(Pixel(45, 20), 2);
  EXPECT_EQ(Pixel(30, 35), 2);
  EXPECT_EQ(Pixel(30, 20), 0) << "inside the notch";
  EXPECT_EQ(Pixel(30, 29), 0);
  EXPECT_EQ(Pixel(55, 20), 0);
}

TEST_F(GraphTest, FillpolyIsClippedToTheViewport) {
  graph::setviewport(0, 0, 99, 99, 1);
  // The corners lie outside the viewport on all sides, so the outline is clipped away and (99, 99)
  // shows the fill colour.
  const int big[] = {-50, -50, 200, -50, 200, 200, -50, 200};
  graph::setfillstyle(graph::SOLID_FILL, 5);
  graph::fillpoly(4, big);
  EXPECT_EQ(Pixel(99, 99), 5);
  EXPECT_EQ(Pixel(100, 50), 0);
  EXPECT_EQ(Pixel(50, 100), 0);
}

TEST_F(GraphTest, FloodfillFillsAConcaveOutlineUpToItsBorder) {
  const std::vector<int> u = {10, 10, 20, 10, 20, 30, 40, 30, 40, 10, 50, 10, 50, 40, 10, 40};
  graph::setcolor(7);
  Outline(u);
  graph::putpixel(30, 35, 3);  // other colours inside are filled over
  graph::setfillstyle(graph::SOLID_FILL, 12);
  // The seed is in the base of the U. The right arm can only be reached through rows 31 to 39,
  // below the notch.
  graph::floodfill(15, 35, 7);
  EXPECT_EQ(Pixel(15, 15), 12) << "left arm";
  EXPECT_EQ(Pixel(45, 15), 12) << "right arm, reached round the notch";
  EXPECT_EQ(Pixel(30, 35), 12);
  EXPECT_EQ(Pixel(30, 20), 0) << "the notch is outside";
  EXPECT_EQ(Pixel(10, 10), 7) << "border kept";
  EXPECT_EQ(Pixel(5, 5), 0);
}

TEST_F(GraphTest, FloodfillOfAScreenWideCombNeedsNoDeepStack) {
  // A closed frame round the screen with 159 teeth that leave a gap at
  // alternate ends: one long serpentine region of almost the whole screen.
  graph::setcolor(1);
  Outline({0, 0, 639, 0, 639, 349, 0, 349});
  for (int x = 4; x < 636; x += 4) {
    // x / 4 numbers the teeth from 1. Odd ones run from y 1 to 346 and leave rows 347 and 348
    // open; even ones run from 3 to 348 and leave rows 1 and 2 open.
    const bool from_top = (x / 4) % 2 == 1;
    graph::moveto(x, from_top ? 1 : 3);
    graph::lineto(x, from_top ? 346 : 348);
  }
  graph::setfillstyle(graph::SOLID_FILL, 6);
  graph::floodfill(2, 2, 1);
  int filled = 0, unfilled = 0;
  for (int y = 1; y < 349; ++y)
    for (int x = 1; x < 639; ++x) {
      const int c = Pixel(x, y);
      filled += c == 6;
      unfilled += c == 0;
    }
  // x takes the values 4, 8 and so on to 632, and both kinds of tooth are 346 pixels long.
  const int teeth = 158, tooth_length = 346;
  EXPECT_EQ(unfilled, 0);
  // Inside the frame are 638 x 348 = 222024 pixels; less 158 x 346 = 54668 for the teeth, 167356
  // remain to be filled.
  EXPECT_EQ(filled, 638 * 348 - teeth * tooth_length);
  EXPECT_EQ(Pixel(639, 200), 1);
}

TEST_F(GraphTest, FloodfillWithTheBorderColourFillsAndStops) {
  graph::setcolor(3);
  Outline({100, 100, 120, 100, 120, 120, 100, 120});
  // Filled pixels cannot be told from border pixels here, so the fill must still cover the inside
  // and come to an end.
  graph::setfillstyle(graph::SOLID_FILL, 3);
  graph::floodfill(110, 110, 3);
  EXPECT_EQ(Pixel(110, 110), 3);
  EXPECT_EQ(Pixel(99, 110), 0);
}

TEST_F(GraphTest, FloodfillSeededOnTheBorderDoesNothing) {
  graph::setcolor(3);
  Outline({100, 100, 120, 100, 120, 120, 100, 120});
  graph::setfillstyle(graph::SOLID_FILL, 9);
  // x 100 is the left edge, so the seed itself has the border colour and neither side may be
  // filled.
  graph::floodfill(100, 110, 3);
  EXPECT_EQ(Pixel(110, 110), 0);
  EXPECT_EQ(Pixel(50, 50), 0);
}

TEST_F(GraphTest, FloodfillStaysInsideTheViewport) {
  graph::setviewport(200, 100, 299, 199, 1);
  graph::setfillstyle(graph::SOLID_FILL, 10);
  // The seed is relative to the viewport, at absolute (210, 110).
  graph::floodfill(10, 10, 15);  // no border at all: the viewport bounds it
  EXPECT_EQ(Pixel(200, 100), 10);
  EXPECT_EQ(Pixel(299, 199), 10);
  EXPECT_EQ(Pixel(199, 150), 0);
  EXPECT_EQ(Pixel(300, 150), 0);
  EXPECT_EQ(Pixel(250, 200), 0);
}

}  // namespace
