/*
 * Checks that rectangles captured with getimage and drawn with putimage come back pixel for pixel,
 * at different byte alignments, at the screen edge, in XOR mode and between pages. The tests paint
 * a pattern that depends on position, size a buffer with imagesize, capture into it, draw it and
 * read the result through Pixel. The buffer must be sized from the same rectangle that getimage
 * then captures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graph_test_support.h"
#include "platform/graph/graph.h"

namespace {

using graph_test::GraphTest;

// A pattern that gives neighbouring pixels different colours.
int PatternColour(int x, int y) { return (x * 7 + y * 3) & 15; }

// Both corners are inclusive, so (0, 0, 6, 6) paints 7 x 7 pixels.
void PaintPattern(int left, int top, int right, int bottom) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) graph::putpixel(x, y, PatternColour(x, y));
}

struct RoundTrip {
  int left, top, right, bottom, to_x, to_y;
};

class ImageRoundTrip : public GraphTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(ImageRoundTrip, CopyPutReproducesTheRectangleElsewhere) {
  const RoundTrip& c = GetParam();
  PaintPattern(c.left, c.top, c.right, c.bottom);
  std::vector<unsigned char> image(graph::imagesize(c.left, c.top, c.right, c.bottom));
  graph::getimage(c.left, c.top, c.right, c.bottom, image.data());
  graph::putimage(c.to_x, c.to_y, image.data(), graph::COPY_PUT);
  for (int y = c.top; y <= c.bottom; ++y)
    for (int x = c.left; x <= c.right; ++x)
      ASSERT_EQ(Pixel(c.to_x + x - c.left, c.to_y + y - c.top), PatternColour(x, y)) << x << "," << y;
  // A 7-pixel row still occupies a whole byte in the image; this column, x 307 in the first case,
  // would show it if the spare bit were drawn.
  EXPECT_EQ(Pixel(c.to_x + c.right - c.left + 1, c.to_y), 0) << "nothing right of the image";
}

INSTANTIATE_TEST_SUITE_P(Rectangles, ImageRoundTrip,
                         ::testing::Values(RoundTrip{0, 0, 6, 6, 300, 200},        // the 7 x 7 marker block
                                           RoundTrip{13, 5, 40, 9, 101, 300},      // unaligned both sides
                                           RoundTrip{201, 84, 212, 90, 8, 8},      // a model box
                                           RoundTrip{16, 16, 23, 23, 3, 100}));    // exactly one byte wide

TEST_F(GraphTest, ImagesizeCountsHeaderAndFourPlanesPerRow) {
  // After 4 header bytes, a row has four planes of whole bytes: 7 pixels fit in one byte, 9 need
  // two and 640 need 80.
  EXPECT_EQ(graph::imagesize(0, 0, 6, 6), 4u + 7 * 4 * 1);
  EXPECT_EQ(graph::imagesize(0, 0, 8, 0), 4u + 1 * 4 * 2);
  EXPECT_EQ(graph::imagesize(0, 0, 639, 349), 4u + 350 * 4 * 80);
}

TEST_F(GraphTest, PutimageIsClippedAtTheScreenEdge) {
  PaintPattern(0, 0, 15, 15);
  std::vector<unsigned char> image(graph::imagesize(0, 0, 15, 15));
  graph::getimage(0, 0, 15, 15, image.data());
  graph::putimage(630, 340, image.data(), graph::COPY_PUT);
  // Image pixel (9, 9) lands on (630 + 9, 340 + 9), the last pixel of the screen.
  EXPECT_EQ(Pixel(639, 349), PatternColour(9, 9));
  EXPECT_EQ(Pixel(0, 1), PatternColour(0, 1)) << "no wrap into the next row";
}

TEST_F(GraphTest, XorPutTwiceRestoresTheScreen) {
  PaintPattern(50, 50, 60, 60);
  std::vector<unsigned char> image(graph::imagesize(50, 50, 60, 60));
  graph::getimage(50, 50, 60, 60, image.data());
  graph::putimage(55, 55, image.data(), graph::XOR_PUT);
  graph::putimage(55, 55, image.data(), graph::XOR_PUT);
  // The copy at 55 overlaps the painted square up to 60 and runs on to 65, so the loop covers both
  // restored pattern and restored background.
  for (int y = 50; y <= 65; ++y)
    for (int x = 50; x <= 65; ++x) ASSERT_EQ(Pixel(x, y), x <= 60 && y <= 60 ? PatternColour(x, y) : 0);
}

TEST_F(GraphTest, ImagesComeFromAndGoToTheActivePage) {
  graph::setactivepage(1);
  PaintPattern(0, 0, 7, 7);
  std::vector<unsigned char> image(graph::imagesize(0, 0, 7, 7));
  graph::getimage(0, 0, 7, 7, image.data());
  graph::setactivepage(0);
  graph::putimage(0, 0, image.data(), graph::COPY_PUT);
  EXPECT_EQ(Pixel(3, 3, 0), PatternColour(3, 3));
  EXPECT_EQ(Pixel(3, 3, 1), PatternColour(3, 3));
  EXPECT_EQ(Pixel(9, 3, 1), 0);
}

}  // namespace
