/*
 * Checks the exact pixels lineto lights, then viewport clipping, line patterns and putpixel with
 * getpixel. A moveto sets the start; lineto draws to its end point and leaves the current position
 * there, so a further lineto continues from it. Drawing calls take coordinates relative to the
 * viewport, while Pixel and LitPixels use absolute screen coordinates.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph/graph.h"

namespace {

using graph_test::GraphTest;

using Pixels = std::set<std::pair<int, int>>;

// The name becomes the suffix of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct LineCase {
  const char* name;
  int x0, y0, x1, y1;
  Pixels expected;
};

class LinetoPixels : public graph_test::GraphTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LinetoPixels, DrawsBothEndsAndTheBresenhamSteps) {
  const LineCase& c = GetParam();
  graph::setcolor(14);
  graph::moveto(c.x0, c.y0);
  graph::lineto(c.x1, c.y1);
  // Comparing whole sets also catches stray pixels. LitPixels only tells zero from non-zero, so
  // the colour needs the loop below.
  EXPECT_EQ(LitPixels(), c.expected);
  for (const auto& [x, y] : c.expected) EXPECT_EQ(Pixel(x, y), 14);
  EXPECT_EQ(graph::getx(), c.x1);
  EXPECT_EQ(graph::gety(), c.y1);
}

// The shallow case by hand: the error starts at half the length, 2, and loses the rise, 2, at each
// step. It drops below 0 after x 1 and x 3, so y moves on at x 2 and x 4.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinetoPixels,
    ::testing::Values(LineCase{"point", 5, 5, 5, 5, {{5, 5}}},
                      LineCase{"horizontal_across_bytes", 6, 3, 10, 3, {{6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 3}}},
                      LineCase{"vertical_upwards", 2, 4, 2, 1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
                      LineCase{"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
                      LineCase{"shallow", 0, 0, 4, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},
                      LineCase{"steep_leftwards", 2, 0, 0, 4, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}}},
                      LineCase{"right_edge", 639, 349, 636, 349, {{636, 349}, {637, 349}, {638, 349}, {639, 349}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphTest, LineIsClippedToTheViewportAndRelativeToIt) {
  graph::setviewport(100, 50, 109, 59, 1);
  graph::setcolor(3);
  graph::moveto(-20, 5);
  graph::lineto(40, 5);  // absolute row 55, from x 80 to 140
  Pixels expected;
  for (int x = 100; x <= 109; ++x) expected.insert({x, 55});
  EXPECT_EQ(LitPixels(), expected);
}

TEST_F(GraphTest, WithoutClippingALineLeavesTheViewportButNotTheScreen) {
  graph::setviewport(600, 0, 639, 9, 0);
  graph::setcolor(2);
  graph::moveto(0, 0);
  // Relative x 60 is absolute 660, past the last column, 639.
  graph::lineto(60, 0);
  Pixels expected;
  for (int x = 600; x <= 639; ++x) expected.insert({x, 0});
  EXPECT_EQ(LitPixels(), expected) << "nothing wraps to the next row";
}

TEST_F(GraphTest, UserPatternStartsAfreshWithEveryLine) {
  graph::setlinestyle(graph::USERBIT_LINE, 0xC000, graph::NORM_WIDTH);  // two pixels on, fourteen off
  graph::setcolor(1);
  graph::moveto(0, 0);
  graph::lineto(20, 0);
  graph::moveto(5, 2);
  graph::lineto(5, 8);
  // The 16-bit pattern repeats along the first line, lighting 0, 1, 16 and 17. The second line
  // begins again at the first bit, so its y 2 and 3 are lit.
  EXPECT_EQ(LitPixels(), (Pixels{{0, 0}, {1, 0}, {16, 0}, {17, 0}, {5, 2}, {5, 3}}));
}

TEST_F(GraphTest, SolidStyleIgnoresThePattern) {
  graph::setlinestyle(graph::USERBIT_LINE, 0x0000, graph::NORM_WIDTH);
  graph::moveto(0, 0);
  graph::lineto(3, 0);
  EXPECT_TRUE(LitPixels().empty()) << "an empty user pattern draws nothing";
  graph::setlinestyle(graph::SOLID_LINE, 0x0000, graph::NORM_WIDTH);
  // There is no moveto here: the line starts at (3, 0), where the invisible one ended, and x 3 to
  // 6 makes four pixels.
  graph::lineto(6, 0);
  EXPECT_EQ(LitPixels().size(), 4u);
}

TEST_F(GraphTest, PutpixelClipsAndGetpixelReadsBack) {
  graph::setviewport(10, 10, 20, 20, 1);
  graph::putpixel(0, 0, 9);
  graph::putpixel(11, 0, 9);  // right of the viewport
  graph::putpixel(-1, 5, 9);
  EXPECT_EQ(Pixel(10, 10), 9);
  EXPECT_EQ(graph::getpixel(0, 0), 9u);
  EXPECT_EQ(LitPixels().size(), 1u);
  graph::setviewport(0, 0, 639, 349, 1);
  graph::putpixel(700, 5, 9);
  graph::putpixel(5, 400, 9);
  // The one lit pixel is still (10, 10) from before the viewport changed.
  EXPECT_EQ(LitPixels().size(), 1u);
}

}  // namespace
