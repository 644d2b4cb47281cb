// The font slots of the graphics kit as start-up fills them.
#include "gkit/font_slots.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/pc/bios_fonts.h"
#include "support/temp_dir.h"

namespace gkit {
namespace {

// Slots only fill, so each test below uses slots of its own.

TEST(FontSlotTest, Ega8x14IntoSlot0HasTheBiosMetrics) {
  // LoadFont may upper-case the name where it stands, so it needs a writable array rather than a
  // literal.
  char name[] = "EGA8X14";
  ASSERT_EQ(LoadFont(0, name), kFontOk);
  EXPECT_EQ(AnyFontLoaded(), -1);
  int16_t proportional, space, width_gap, height_gap, height, width, baseline;
  ASSERT_EQ(GetFontInfo(0, &proportional, &space, &width_gap, &height_gap, &height, &width, &baseline), kFontOk);
  EXPECT_EQ(proportional, 0);
  EXPECT_EQ(space, 8);
  EXPECT_EQ(width_gap, 0);
  EXPECT_EQ(height_gap, 14);
  EXPECT_EQ(height, 14);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(baseline, 10);
  EXPECT_EQ(FontSlotTable[0].bitmap, &pc::kFont8x14[0][0]) << "the BIOS's own table, not a copy";
  EXPECT_EQ(FontSlotTable[0].count, 255);
  EXPECT_EQ(FontSlotTable[0].bytes_per_glyph, 14);
  // The name is a valid one, so the refusal comes from the filled slot alone.
  char other[] = "ibmrom";
  EXPECT_EQ(LoadFont(0, other), kFontSlotFilled);
}

// The glyph pointer is compared by address, so a case passes when the slot refers to that very
// table. IBMROM and ega8x8 share the 8x8 table and differ in count, 128 against 255.
struct BiosFontCase {
  const char* name;
  int slot;
  const uint8_t* glyphs;
  int height, baseline, count;
};

class BiosFontTest : public testing::TestWithParam<BiosFontCase> {};

// A glyph is 8 pixels wide and so one byte per row, which makes its size in bytes equal to its
// height.
TEST_P(BiosFontTest, FillsTheSlotFromTheBiosSet) {
  const BiosFontCase& c = GetParam();
  std::string name = c.name;
  ASSERT_EQ(LoadFont(c.slot, name.data()), kFontOk);
  const FontSlot& slot = FontSlotTable[c.slot];
  EXPECT_EQ(slot.bitmap, c.glyphs);
  EXPECT_EQ(slot.height, c.height);
  EXPECT_EQ(slot.height_gap, c.height);
  EXPECT_EQ(slot.bytes_per_glyph, c.height);
  EXPECT_EQ(slot.baseline, c.baseline);
  EXPECT_EQ(slot.count, c.count);
  EXPECT_EQ(slot.first, 0);
  EXPECT_EQ(slot.bytes_per_row, 1);
  EXPECT_EQ(slot.kind, kFixedCellFont);
}

INSTANTIATE_TEST_SUITE_P(Names, BiosFontTest,
                         testing::Values(BiosFontCase{"IBMROM", 1, &pc::kFont8x8[0][0], 8, 6, 128},
                                         BiosFontCase{"ega8x8", 2, &pc::kFont8x8[0][0], 8, 6, 255},
                                         BiosFontCase{"vga8x16", 3, &pc::kFont8x16[0][0], 16, 11, 255},
                                         BiosFontCase{"ega8x14", 4, &pc::kFont8x14[0][0], 14, 10, 255}));

TEST(FontSlotTest, SlotOutsideTheTable) {
  char name[] = "EGA8X14";
  EXPECT_EQ(LoadFont(8, name), kFontSlotOutOfRange);
  EXPECT_EQ(LoadFont(-1, name), kFontSlotOutOfRange);
  int16_t v[7];
  EXPECT_EQ(GetFontInfo(8, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), kFontSlotOutOfRange);
  // Slot 7 is the last valid one; no other test here may fill it, or this would no longer report
  // an empty slot.
  EXPECT_EQ(GetFontInfo(7, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), kFontSlotEmpty);
}

TEST(FontSlotTest, OtherNamesAreFiles) {
  fpdemo_test::TempDir dir;
  char previous[4096];
  ASSERT_EQ(getcwd(previous, sizeof previous), previous);
  // Names are looked up relative to the working directory, so the test moves into an empty one and
  // goes back at the end.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  // Built-in names match in all upper or all lower case. This mix is taken as a file name, and the
  // directory has no such file.
  char mixed_case[] = "Ega8x14";
  EXPECT_EQ(LoadFont(5, mixed_case), kFontFileNotOpened);
  dir.Write("font.xyz", "not a font");
  char unknown[] = "font.xyz";
  // Now the file exists and opens, but its extension is not one the loader knows. The slot stays
  // empty after both failures.
  EXPECT_EQ(LoadFont(5, unknown), kFontNameUnknown);
  EXPECT_STREQ(unknown, "FONT.XYZ") << "the name is upper-cased in place";
  EXPECT_EQ(FontSlotTable[5].bitmap, nullptr);
  ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
}  // namespace gkit
