/*
 * Checks text output against the 8 x 8 font table: placement, the current position, transparency,
 * clipping and measuring. GlyphAt compares a whole character cell on page 0 with the font's bits,
 * so the expected shapes follow the table rather than being written out here.
 */
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "platform/graph/graph.h"
#include "platform/pc/bios_fonts.h"

namespace {

using graph_test::GraphTest;

// Whether the glyph of `c` drawn with its top-left at (x, y) is on page 0,
// in `colour` where the glyph has ink and untouched (0) elsewhere.
::testing::AssertionResult GlyphAt(unsigned char c, int x, int y, int colour) {
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 8; ++column) {
      // The top bit is the leftmost pixel: for column 2 the shift moves bit 0x20 up to 0x80.
      const bool ink = (pc::kFont8x8[c][row] << column) & 0x80;
      const int pixel = GraphTest::Pixel(x + column, y + row);
      if (pixel != (ink ? colour : 0))
        return ::testing::AssertionFailure() << "'" << c << "' pixel " << column << "," << row << " is " << pixel;
    }
  return ::testing::AssertionSuccess();
}

TEST_F(GraphTest, OuttextxyDrawsTheDefaultFontAndKeepsThePosition) {
  graph::setcolor(12);
  graph::moveto(5, 5);
  graph::outtextxy(101, 40, "Ag");
  EXPECT_TRUE(GlyphAt('A', 101, 40, 12));
  EXPECT_TRUE(GlyphAt('g', 109, 40, 12));
  EXPECT_EQ(graph::getx(), 5);
  EXPECT_EQ(graph::gety(), 5);
}

TEST_F(GraphTest, OuttextAdvancesByTheTextWidth) {
  graph::setcolor(15);
  graph::moveto(16, 100);
  graph::outtext("ab");
  EXPECT_EQ(graph::getx(), 32);
  EXPECT_EQ(graph::gety(), 100);
  // Two characters moved x from 16 to 32, so this one starts at 32 and leaves x at 40.
  graph::outtext("c");
  EXPECT_TRUE(GlyphAt('a', 16, 100, 15));
  EXPECT_TRUE(GlyphAt('c', 32, 100, 15));
  EXPECT_EQ(graph::getx(), 40);
}

TEST_F(GraphTest, TextIsTransparentOverThePicture) {
  graph::setfillstyle(graph::SOLID_FILL, 1);
  graph::setcolor(1);
  const int box[] = {0, 0, 20, 0, 20, 10, 0, 10};
  graph::fillpoly(4, box);
  graph::setcolor(14);
  graph::outtextxy(2, 1, "O");
  const int ink_row = 1 + 1, ink_column = 2 + 1;  // the O's upper stroke
  // x 4 is column 2 of a glyph drawn at x 2, hence the mask 0x20, and y 2 is its row 1.
  EXPECT_EQ(Pixel(ink_column + 1, ink_row), (pc::kFont8x8['O'][1] & 0x20) ? 14 : 1);
  EXPECT_EQ(Pixel(2, 1), (pc::kFont8x8['O'][0] & 0x80) ? 14 : 1) << "background pixels keep the fill";
}

TEST_F(GraphTest, ClippingDropsCharactersThatDoNotFitWhole) {
  graph::setviewport(0, 0, 100, 100, 1);
  graph::setcolor(7);
  graph::outtextxy(88, 10, "XY");  // X fits (88-95), Y would need 96-103
  EXPECT_TRUE(GlyphAt('X', 88, 10, 7));
  // With colour 0 the helper expects 0 for ink and background alike, so this demands an empty cell
  // whatever the glyph.
  EXPECT_TRUE(GlyphAt(' ', 96, 10, 0)) << "Y not drawn at all";
  // Columns 4 to 7 of the Z would be visible, yet the character is dropped whole.
  graph::outtextxy(-4, 30, "Z");
  EXPECT_TRUE(GlyphAt(' ', 0, 30, 0));
}

TEST_F(GraphTest, TextMeasuresEightPixelsPerCharacterAndEightHigh) {
  EXPECT_EQ(graph::textwidth(""), 0);
  // Eleven characters, spaces included, at 8 pixels each.
  EXPECT_EQ(graph::textwidth("Press a key"), 88);
  EXPECT_EQ(graph::textheight("Press a key"), 8);
  EXPECT_EQ(graph::textheight(""), 8);
}

}  // namespace
