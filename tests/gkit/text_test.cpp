/*
 * Draws strings with a built-in font and with small fonts made in memory, then checks the painted
 * pixels, the final text cursor and the result codes. FastTextFlag chooses between a fast and a
 * general renderer, and several tests run both to hold them to the same pixels and cursor. Font
 * slots are global, so they are emptied before and after a test. The expected positions come from
 * the slot's baseline, gaps and widths: a glyph's top row is the cursor's y less the baseline.
 */
#include "gkit/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gkit/font_slots.h"
#include "gkit/kit_heap.h"
#include "gkit/raster.h"
#include "kit_fixture.h"
#include "platform/pc/bios_fonts.h"

namespace {

using gkit::FontSlot;
using gkit::FontSlotTable;
using gkit_test::KitTest;
using gkit_test::PagePixels;
using gkit_test::Pixel;
using Points = std::set<std::pair<int, int>>;

// A slot of 8 x 8 glyphs made in memory: codes first to first + count - 1,
// glyph k given by its rows.
struct MemoryFont {
  // The slot gets a bare pointer into this vector, so the MemoryFont must outlive the drawing and
  // its bitmap must not be resized after Install. Pixels may still be changed in place.
  std::vector<uint8_t> bitmap;
  void Install(int slot, uint8_t first, uint8_t count, int8_t baseline, int8_t width_gap, int8_t height_gap,
               int8_t space) {
    FontSlot& s = FontSlotTable[slot];
    s = FontSlot{};
    s.baseline = baseline;
    s.count = count;
    s.first = first;
    s.width = 8;
    s.height = 8;
    s.bytes_per_row = 1;
    s.bytes_per_glyph = 8;
    s.space_advance = space;
    s.width_gap = width_gap;
    s.height_gap = height_gap;
    s.bitmap = bitmap.data();
    s.bitmap_bytes = static_cast<uint32_t>(bitmap.size());
  }
};

class TextTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    for (FontSlot& slot : FontSlotTable) slot = FontSlot{};
    char name[] = "EGA8X14";
    ASSERT_EQ(gkit::LoadFont(0, name), 0);
  }
  // A slot may still point at the bitmap of a font that ended with the test, so none is left
  // filled for the next one.
  void TearDown() override {
    for (FontSlot& slot : FontSlotTable) slot = FontSlot{};
  }
  static Points Changed(const std::vector<uint8_t>& before, int page = 0) {
    const std::vector<uint8_t> after = PagePixels(page);
    Points points;
    // Compares with an earlier copy of the page rather than with colour 0, so it also finds ink of
    // colour 0 on a filled background. Index 641 is x = 1, y = 1.
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] != before[i]) points.insert({static_cast<int>(i % 640), static_cast<int>(i / 640)});
    return points;
  }
  static Points GlyphInk(const uint8_t* rows, int height, int x, int top) {
    Points points;
    for (int r = 0; r < height; ++r)
      for (int c = 0; c < 8; ++c)
        if (rows[r] & (0x80 >> c)) points.insert({x + c, top + r});
    return points;
  }
  static std::pair<int, int> Cursor() { return {gkit::Kit().TextCursor.x, gkit::Kit().TextCursor.y}; }
};

TEST_F(TextTest, TwoCharactersAt150By40) {
  gkit::ClearPage(15);
  const auto before = PagePixels();
  ASSERT_EQ(gkit::DrawText(0, "Ag", 0, 150, 40), 0);
  // The font's baseline is 10, so text at y = 40 has its top row at 30 and its 14 rows end at 43.
  // Two advances of 8 take the cursor from 150 to 166.
  Points expected = GlyphInk(pc::kFont8x14['A'], 14, 150, 30);
  const Points second = GlyphInk(pc::kFont8x14['g'], 14, 158, 30);
  expected.insert(second.begin(), second.end());
  EXPECT_EQ(Changed(before), expected);
  for (auto [x, y] : expected) {
    EXPECT_GE(y, 30);
    EXPECT_LE(y, 43);
    EXPECT_EQ(Pixel(x, y), 0);
  }
  EXPECT_EQ(Cursor(), std::make_pair(166, 40));
}

TEST_F(TextTest, SpacesMoveAndPaintNothingAndAnEmptyStringDoesNothing) {
  const auto before = PagePixels();
  EXPECT_EQ(gkit::DrawText(0, "   ", 15, 10, 20), 0);
  EXPECT_EQ(Cursor(), std::make_pair(34, 20));
  EXPECT_EQ(gkit::DrawTextAtCursor(0, "", 0, 15, 0), 0);
  EXPECT_EQ(Cursor(), std::make_pair(34, 20));
  EXPECT_EQ(Changed(before), Points{});
}

TEST_F(TextTest, RefusalsDrawNothingAndKeepTheCursor) {
  gkit::SetTextCursor(5, 50);
  const auto before = PagePixels();
  // The codes tell the refusals apart: -1 for a direction outside 0 to 7, -2 for an odd style, -3
  // for a slot number past the table, -4 for a slot with no font. SetUp fills slot 0 alone, so
  // slot 3 is empty.
  EXPECT_EQ(gkit::DrawTextAtCursor(0, "X", 8, 15, 0), -1);
  EXPECT_EQ(gkit::DrawTextAtCursor(0, "X", -1, 15, 0), -1);
  EXPECT_EQ(gkit::DrawTextAtCursor(0, "X", 0, 15, 1), -2);
  EXPECT_EQ(gkit::DrawTextAtCursor(8, "X", 0, 15, 0), -3);
  EXPECT_EQ(gkit::DrawTextAtCursor(3, "X", 0, 15, 0), -4);
  EXPECT_EQ(gkit::DrawTextAtCursor(8, "X", 9, 15, 3), -1);  // checked in that order
  EXPECT_EQ(Cursor(), std::make_pair(5, 50));
  EXPECT_EQ(Changed(before), Points{});
}

TEST_F(TextTest, ExclusiveOrTwiceRestoresThePageOnBothRenderers) {
  gkit::DrawBox(100, 20, 300, 60, 5, 1, -1);
  const auto before = PagePixels();
  gkit::SetXorMode(1);
  for (uint16_t fast : {1, 0}) {
    gkit::Kit().FastTextFlag = fast;
    gkit::DrawText(0, "Mixed 123", 12, 103, 45);
    EXPECT_NE(PagePixels(), before);
    gkit::DrawText(0, "Mixed 123", 12, 103, 45);
    EXPECT_EQ(PagePixels(), before) << "fast " << fast;
  }
}

// Strings at every bit position of a byte, plain and exclusive-or, through
// both renderers.
TEST_F(TextTest, FastAndGeneralRenderersPaintTheSamePixels) {
  for (int16_t xor_mode : {0, 1}) {
    std::vector<std::vector<uint8_t>> pages;
    std::vector<std::pair<int, int>> cursors;
    for (uint16_t fast : {1, 0}) {
      gkit::ClearPage(0);
      // Part of the text falls on this box and part on the blank page, which gives exclusive or
      // two backgrounds to work on. The box is drawn before the mode is set, so it looks the same
      // in the four passes.
      gkit::DrawBox(0, 0, 639, 20, 9, 1, -1);
      gkit::SetXorMode(xor_mode);
      gkit::Kit().FastTextFlag = fast;
      for (int16_t x = 0; x < 8; ++x) gkit::DrawText(0, "Wq@ \x01\xDB", static_cast<int16_t>(x + 1), x * 70, 15 + 2 * x);
      gkit::SetXorMode(0);
      pages.push_back(PagePixels());
      cursors.push_back(Cursor());
    }
    EXPECT_EQ(pages[0], pages[1]) << "xor " << xor_mode;
    EXPECT_EQ(cursors[0], cursors[1]);
  }
}

TEST_F(TextTest, RegistersRestoredAfterTheFastRenderer) {
  gkit::SetXorMode(1);
  gkit::DrawText(0, "Reg", 7, 13, 30);
  const pc::Adapter& a = gkit_test::Adapter();
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kBitMask), 0xFF);
  EXPECT_EQ(a.SequencerRegisterValue(pc::kMapMask), 0x0F);
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kDataRotate), 0);
}

// One pixel at the top-left of a 8 x 8 glyph, baseline 7, gaps 1 and 2.
class DirectionsAndStyles : public TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    font_.bitmap.assign(16, 0);
    // A single pixel in a corner shows which way a glyph was turned.
    font_.bitmap[0] = 0x80;
    font_.Install(1, 'A', 1, 7, 1, 2, 5);
  }
  MemoryFont font_;
};

TEST_F(DirectionsAndStyles, TurnedGlyphs) {
  // The glyph stays in columns 100 to 107 and rows 93 to 100 while its top-left pixel goes round
  // the corners: two steps of style are a quarter turn clockwise.
  const std::pair<int16_t, std::pair<int, int>> cases[] = {
      {0, {100, 93}}, {2, {107, 93}}, {4, {107, 100}}, {6, {100, 100}}};
  for (const auto& [style, pixel] : cases) {
    gkit::ClearPage(0);
    gkit::SetTextCursor(100, 100);
    ASSERT_EQ(gkit::DrawTextAtCursor(1, "A", 0, 14, style), 0);
    EXPECT_EQ(gkit_test::CountColour(14), 1) << style;
    EXPECT_EQ(Pixel(pixel.first, pixel.second), 14) << style;
  }
}

TEST_F(DirectionsAndStyles, CursorAdvances) {
  struct Case {
    int16_t direction, style;
    std::pair<int, int> end;
  };
  // An upright glyph advances 8 + 1 = 9 across and 8 + 2 = 10 down; styles 2 and 6 swap the two,
  // and diagonals move 8 both ways without gaps. Directions 1, 5 and 7 move by the next character,
  // so the last one moves nothing: "AA" in direction 1 ends at 91, not 82.
  const Case cases[] = {
      {0, 0, {118, 100}}, {1, 0, {91, 100}},  {2, 0, {100, 120}}, {3, 0, {100, 80}},  {4, 0, {116, 84}},
      {5, 0, {92, 108}},  {6, 0, {116, 116}}, {7, 0, {92, 92}},   {0, 2, {120, 100}}, {2, 2, {100, 118}},
      {4, 6, {116, 84}},  {1, 4, {91, 100}},  {3, 6, {100, 82}},
  };
  for (const Case& c : cases) {
    gkit::SetTextCursor(100, 100);
    ASSERT_EQ(gkit::DrawTextAtCursor(1, "AA", c.direction, 14, c.style), 0);
    EXPECT_EQ(Cursor(), c.end) << "direction " << c.direction << " style " << c.style;
  }
}

TEST_F(DirectionsAndStyles, BackwardDirectionsMoveByTheNextCharacter) {
  gkit::SetTextCursor(100, 100);
  gkit::DrawTextAtCursor(1, "A A", 1, 14, 0);  // by the space (5), then by the A (9)
  EXPECT_EQ(Cursor(), std::make_pair(86, 100));
  EXPECT_EQ(Pixel(100, 93), 14);
  EXPECT_EQ(Pixel(86, 93), 14);
}

TEST_F(DirectionsAndStyles, CodesWithoutAGlyphAreSkipped) {
  for (uint16_t fast : {1, 0}) {
    gkit::Kit().FastTextFlag = fast;
    // The literal is split because a hex escape takes as many hex digits as follow, and the A
    // would join it. Two advances of 9 give 28, so the missing code adds nothing.
    gkit::DrawText(1, "A\xC8" "A", 14, 10, 10);
    EXPECT_EQ(Cursor(), std::make_pair(28, 10)) << fast;
  }
  gkit::DrawTextDown(1, "AzA", 14, 10, 10);
  EXPECT_EQ(Cursor(), std::make_pair(10, 30));
}

// A font whose first code is 33: the space still moves by the space advance.
TEST_F(TextTest, SpaceAdvanceWhenTheFontStartsAt33) {
  MemoryFont font;
  font.bitmap.assign(8 * 4, 0xFF);
  // Glyphs advance 8 + 1 = 9 and the space 6, although code 32 lies below the font's first code.
  // The quote therefore starts at x = 25, with its top row at 50 - 7 = 43.
  font.Install(2, 33, 4, 7, 1, 0, 6);
  gkit::DrawText(2, "! \"", 3, 10, 50);
  EXPECT_EQ(Cursor(), std::make_pair(10 + 9 + 6 + 9, 50));
  EXPECT_EQ(Pixel(10 + 9 + 6, 43), 3);
}

// The code one past the last glyph belongs to the font but the bitmap holds
// no glyph for it: nothing is painted, the cursor moves.
TEST_F(TextTest, CodeAtTheTopOfAFileFontsRange) {
  MemoryFont font;
  font.bitmap.assign(8, 0xFF);
  // With first 'A' and count 1, 'B' is the one code past the last glyph that still moves the
  // cursor, here by 8.
  font.Install(2, 'A', 1, 7, 0, 0, 8);
  const auto before = PagePixels();
  for (uint16_t fast : {1, 0}) {
    gkit::Kit().FastTextFlag = fast;
    gkit::DrawText(2, "B", 3, 10, 50);
    EXPECT_EQ(Cursor(), std::make_pair(18, 50));
  }
  EXPECT_EQ(Changed(before), Points{});
}

// Kind 20: each glyph at its own offsets and size, always by the general
// renderer; the advance is the width table's.
TEST_F(TextTest, Kind20GlyphsByTheirOwnMetrics) {
  // Static because the slot keeps pointers to both arrays; entries not set below stay 0.
  static uint16_t tables[6][95] = {};
  static uint8_t bitmap[48] = {};
  // The entry counts units of 16 bytes: 2 * 16 = 32.
  tables[0][0] = 2;  // glyph 'A' starts at byte 32
  tables[1][0] = 11;
  tables[2][0] = 3;  // x offset
  tables[3][0] = 2;  // two bytes per row
  tables[4][0] = 2;  // two rows
  tables[5][0] = 4;  // y offset
  bitmap[32] = 0x80;
  bitmap[35] = 0x01;  // row 1, column 15
  FontSlot& slot = FontSlotTable[4];
  slot = FontSlot{};
  slot.kind = gkit::kPerGlyphMetricsFont;
  slot.first = 'A';
  slot.count = 1;
  slot.proportional = 1;
  slot.baseline = 9;
  slot.width_gap = 1;
  slot.width_table[0] = 11;
  slot.bitmap = bitmap;
  slot.bitmap_bytes = sizeof bitmap;
  for (int t = 0; t < 6; ++t) slot.glyph_tables[t] = tables[t];
  gkit::DrawText(4, "A", 2, 100, 50);
  EXPECT_EQ(gkit_test::CountColour(2), 2);
  // The glyph's origin is x = 100 + 3 and y = 50 - 9 + 4 = 45. Byte 35 is the second byte of row
  // 1, and its lowest bit is column 15, hence (118, 46). The advance is 11 + 1.
  EXPECT_EQ(Pixel(103, 45), 2);
  EXPECT_EQ(Pixel(118, 46), 2);
  EXPECT_EQ(Cursor(), std::make_pair(112, 50));
  EXPECT_EQ(gkit::Kit().FastTextFlag, 1);
}

// A proportional glyph turned uses only its advance width of each row.
TEST_F(TextTest, TurnedProportionalGlyphUsesItsWidth) {
  MemoryFont font;
  font.bitmap.assign(8, 0x81);  // ink in columns 0 and 7 of every row
  font.Install(2, 'A', 1, 7, 0, 0, 8);
  FontSlotTable[2].proportional = 1;
  FontSlotTable[2].width_table[0] = 4;
  gkit::SetTextCursor(200, 100);
  // Width 4 leaves out the ink in column 7, so 8 pixels are painted and not 16. The quarter turn
  // lays column 0 along the top row, y = 100 - 7 = 93.
  gkit::DrawTextAtCursor(2, "A", 0, 6, 2);  // column 0 becomes the top row
  EXPECT_EQ(gkit_test::CountColour(6), 8);
  for (int x = 200; x < 208; ++x) EXPECT_EQ(Pixel(x, 93), 6) << x;
}

TEST_F(TextTest, GlyphsTurnedWithoutMemoryAreLeftOut) {
  // Lowered after SetUp has loaded the font, so what fails is the memory for turning a glyph. The
  // cursor still moves by 28 a character, the advance of this font when turned, where upright text
  // moves by 8.
  pc::TheMachine().settings.heap_limit = 0;
  gkit::SetTextCursor(100, 100);
  EXPECT_EQ(gkit::DrawTextAtCursor(0, "AB", 0, 14, 2), 0);
  EXPECT_EQ(gkit_test::CountColour(14), 0);
  EXPECT_EQ(Cursor(), std::make_pair(100 + 2 * 28, 100));  // the string goes on
}

TEST(TextMonochrome, OddColoursSetAndEvenClearTheInk) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  gkit::Kit() = gkit::KitState{};
  for (FontSlot& slot : FontSlotTable) slot = FontSlot{};
  char name[] = "EGA8X8";
  ASSERT_EQ(gkit::LoadFont(0, name), 0);
  gkit::DeclareKitMode(6, 0, 0);
  // x = 16 is byte 2 of a row, at eight pixels to a byte. Even rows and odd rows lie in separate
  // banks, so rows 1 and 2 check one byte in each.
  gkit::DrawText(0, "\xDB", 1, 16, 7);  // a full block: rows 1 to 8
  EXPECT_EQ(gkit::ReadMemory(gkit::kColourWindow, 0x2000 + 2), 0xFF);  // row 1: odd bank
  EXPECT_EQ(gkit::ReadMemory(gkit::kColourWindow, 80 + 2), 0xFF);      // row 2
  gkit::DrawText(0, "\xDB", 2, 16, 7);
  EXPECT_EQ(gkit::ReadMemory(gkit::kColourWindow, 80 + 2), 0x00);
  for (FontSlot& slot : FontSlotTable) slot = FontSlot{};
}

}  // namespace
