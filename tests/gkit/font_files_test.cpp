/*
 * Checks the font loader by writing small generated font files to a scratch directory, loading
 * them into the kit's global slot table and comparing the filled slot field by field. The fixture
 * empties that table before and after a test, because a slot that still holds a font refuses the
 * next load. Sample builders give the FY, GEN, SMS and SET layouts known ink and widths, and a
 * table of short files and tight heap limits pins the return codes. The last tests cover refused
 * slots and names, the built-in fonts and the query that reads a slot back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "font_fixtures.h"
#include "gkit/font_readers.h"
#include "gkit/font_slots.h"
#include "gkit/kit_heap.h"
#include "platform/pc/bios_fonts.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"

namespace {

using gkit::FontSlot;
using gkit::FontSlotTable;
using gkit_test::Bytes;

// A slot loaded by a built-in name can point straight at one of these static tables instead of a
// heap block, so EmptySlots asks here before it frees a bitmap.
bool IsBiosTable(const uint8_t* bitmap) {
  const auto* first = reinterpret_cast<const uint8_t*>(pc::kFont8x8);
  return bitmap == first || bitmap == &pc::kFont8x14[0][0] || bitmap == &pc::kFont8x16[0][0];
}

// Empties every slot, releasing the blocks a font file gave it.
void EmptySlots() {
  for (FontSlot& slot : FontSlotTable) {
    if (slot.bitmap && !IsBiosTable(slot.bitmap)) gkit::KitFree(const_cast<uint8_t*>(slot.bitmap));
    for (const uint16_t* table : slot.glyph_tables) gkit::KitFree(const_cast<uint16_t*>(table));
    // The slot holds the pointers to its blocks, so it is cleared only after they are freed.
    slot = FontSlot{};
  }
}

// Makes a scratch directory the current one, so that tests can write and load files by bare names.
class FontFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    EmptySlots();
    previous_ = std::filesystem::current_path();
    // The process id keeps parallel runs apart, the test name the tests of one run. A
    // LoadFontCodes case has a slash in its name, as in ReturnsTheReadersCode/empty_fy, so the
    // path gains two levels and needs create_directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("gkit_fonts_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    EmptySlots();
    // Leaving the directory comes before removing it, so that the process does not stand in a
    // deleted directory and the next SetUp can read a valid current path.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  static void Write(const std::string& name, const Bytes& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a load opens it.
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
  }
  // LoadFont with a writable copy of the name; the name as it was left.
  static int Load(int slot, const std::string& name, std::string* left = nullptr) {
    // LoadFont upper-cases the name in place, so it gets a buffer of its own instead of the
    // caller's string.
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    const int result = gkit::LoadFont(slot, buffer.data());
    if (left) *left = buffer.data();
    return result;
  }
  // Heap blocks of at most `bytes` more than are held now.
  static void LimitHeap(size_t bytes) {
    // The limit is a total that includes the blocks already held, so the allowance is added to
    // what is in use at the moment of the call.
    pc::TheMachine().settings.heap_limit = static_cast<int64_t>(runtime::FarHeapBytesInUse() + bytes);
  }
  static bool Ink(const FontSlot& slot, int glyph, int row, int column) {
    // Bit 7 of a byte is its leftmost pixel. With 32 bytes a glyph and 2 a row, glyph 1, row 11,
    // column 9 is byte 32 + 22 + 1 = 55 under mask 40h.
    const uint8_t* g = slot.bitmap + glyph * slot.bytes_per_glyph;
    return g[row * slot.bytes_per_row + column / 8] & (0x80 >> (column % 8));
  }

  std::filesystem::path previous_, dir_;
};

// Two glyphs 10 wide in 2 bands: glyph 0 inks the top-left pixel and row 11
// at column 9; glyph 1 a column of band 0 at column 4. A literal 55h and runs
// occur in the body.
gkit_test::FyFont SampleFy() {
  // The 20 bytes of a glyph are 10 columns times 2 bands. Both glyphs together ink 1 + 1 + 4 = 6
  // pixels, the total the reader test expects.
  gkit_test::FyFont font{20, 10, 2, 3, {Bytes(20, 0), Bytes(20, 0)}, {}};
  font.glyphs[0][0] = 0x80;            // band 0, column 0, row 0
  font.glyphs[0][10 + 9] = 0x10;       // band 1, column 9, row 3: cell row 11
  font.glyphs[1][4] = 0x55;            // band 0, column 4: rows 1, 3, 5, 7
  // The widths climb from 4 to 10 and start over, so neighbours differ and EncodeRuns stores all
  // 96 as single bytes; the cut-short test counts on that.
  for (int i = 0; i < 96; ++i) font.widths[i] = static_cast<uint8_t>(i % 7 + 4);
  return font;
}

// The file stores column bytes and the slot row bytes, so the reader has to turn each glyph. 10
// pixels take 2 bytes a row, and 2 bands of 8 rows make 32 bytes a glyph. The height follows the
// ink, not the 16 rows of the cell.
TEST_F(FontFiles, FyReaderFillsTheSlot) {
  Write("font.fy", gkit_test::FyBytes(SampleFy()));
  std::string left;
  ASSERT_EQ(Load(2, "font.fy", &left), 0);
  EXPECT_EQ(left, "FONT.FY");  // upper-cased in place
  const FontSlot& slot = FontSlotTable[2];
  EXPECT_EQ(slot.width, 10);
  EXPECT_EQ(slot.bytes_per_row, 2);
  EXPECT_EQ(slot.bytes_per_glyph, 32);
  EXPECT_EQ(slot.count, 2);
  EXPECT_EQ(slot.first, 33);
  EXPECT_EQ(slot.proportional, 1);
  EXPECT_EQ(slot.space_advance, 5);
  EXPECT_EQ(slot.width_gap, 3);
  EXPECT_EQ(slot.height_gap, 0);
  EXPECT_EQ(slot.kind, gkit::kFixedCellFont);
  EXPECT_EQ(slot.height, 12);  // lowest ink in cell row 11
  EXPECT_EQ(slot.baseline, 11);
  EXPECT_TRUE(Ink(slot, 0, 0, 0));
  EXPECT_TRUE(Ink(slot, 0, 11, 9));
  // Counting the whole 16 x 16 cell takes in columns 10 to 15 and the rows below the ink, so a
  // stray bit there would spoil the total.
  int inked = 0;
  for (int g = 0; g < 2; ++g)
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c) inked += Ink(slot, g, r, c);
  EXPECT_EQ(inked, 6);
  for (int r : {1, 3, 5, 7}) EXPECT_TRUE(Ink(slot, 1, r, 4)) << r;
  for (int i = 0; i < 96; ++i) EXPECT_EQ(slot.width_table[i], i % 7 + 4) << i;
}

TEST_F(FontFiles, FyiEndingUsesTheSameReader) {
  Write("Font.Fyi", gkit_test::FyBytes(SampleFy()));
  ASSERT_EQ(Load(0, "Font.Fyi"), 0);
  EXPECT_EQ(FontSlotTable[0].baseline, 11);
}

// A header run that reaches past byte 7 fills only the header; the body
// starts after the run.
TEST_F(FontFiles, FyHeaderRunExpandingPastTheHeader) {
  // Of the run's 40 zeros, 3 complete the header and 37 are dropped. Had those gone on into the
  // body, the glyph's 20 bytes would all be zero and its top-left pixel missing.
  Bytes stored{20, 0, 10, 2, 1, 0x55, 40, 0};  // the run fills bytes 5 to 7 and more
  Bytes body(20 + 96, 6);  // one glyph, then the widths
  std::fill_n(body.begin(), 20, 0);
  body[0] = 0x80;
  gkit_test::EncodeRuns(stored, body);
  gkit_test::Scramble(stored);
  Write("run.fy", stored);
  ASSERT_EQ(Load(1, "run.fy"), 0);
  EXPECT_EQ(FontSlotTable[1].width_gap, 0);
  EXPECT_EQ(FontSlotTable[1].count, 1);
  EXPECT_TRUE(Ink(FontSlotTable[1], 0, 0, 0));
  EXPECT_EQ(FontSlotTable[1].width_table[95], 6);
}

// Cut inside the run that codes the second glyph: the first glyph is there,
// the second and the width table stay clear.
TEST_F(FontFiles, FyFileCutShortLoadsWhatItHolds) {
  gkit_test::FyFont font = SampleFy();
  // The 20 equal bytes are coded as 55h, 20, 01h, so dropping 96 + 2 bytes leaves the marker 55h
  // as the last byte of the file. Scrambling goes by position, so the bytes before the cut still
  // decode.
  font.glyphs[1] = Bytes(20, 0x01);  // every column inks the bottom row of both bands: one run
  Bytes bytes = gkit_test::FyBytes(font);
  bytes.resize(bytes.size() - 96 - 2);  // the widths and the run's count and value
  Write("cut.fy", bytes);
  ASSERT_EQ(Load(0, "cut.fy"), 0);
  const FontSlot& slot = FontSlotTable[0];
  EXPECT_TRUE(Ink(slot, 0, 11, 9));
  EXPECT_EQ(slot.height, 12);
  // Bit 0 of a band 0 byte is row 7, which the lost run would have inked.
  EXPECT_FALSE(Ink(slot, 1, 7, 0));
  EXPECT_EQ(slot.width_table[0], 0);
}

TEST_F(FontFiles, GenReaderTakesTheFieldsAsStored) {
  gkit_test::FixedFont font{9, 3, 65, 1, 8, 12, 1, 12, 4, 1, 2, {}, Bytes(36)};
  // The 36 bytes, 3 glyphs of 12, all differ, so a bitmap read from the wrong offset fails the
  // comparison.
  for (size_t i = 0; i < font.bitmap.size(); ++i) font.bitmap[i] = static_cast<uint8_t>(i * 5 + 1);
  font.widths[2] = 7;
  Write("font.gen", gkit_test::FixedBytes(font, false));
  ASSERT_EQ(Load(3, "font.gen"), 0);
  const FontSlot& slot = FontSlotTable[3];
  EXPECT_EQ(slot.baseline, 9);
  EXPECT_EQ(slot.count, 3);
  EXPECT_EQ(slot.first, 65);
  EXPECT_EQ(slot.height, 12);
  EXPECT_EQ(slot.bytes_per_glyph, 12);
  EXPECT_EQ(slot.space_advance, 4);
  EXPECT_EQ(slot.width_gap, 1);
  EXPECT_EQ(slot.height_gap, 2);
  EXPECT_EQ(slot.width_table[2], 7);
  EXPECT_EQ(std::memcmp(slot.bitmap, font.bitmap.data(), 36), 0);
}

TEST_F(FontFiles, SmsReaderUnscramblesTheBitmapAndRaisesTheFirstCode) {
  // Only the bitmap is scrambled, with the key starting over at its first byte; the header and
  // widths are plain. The stored first code 1 comes back as 33, 32 higher, whereas the GEN reader
  // keeps its 65.
  gkit_test::FixedFont font{9, 3, 1, 0, 8, 12, 1, 12, 8, 0, 12, {}, Bytes(36)};
  for (size_t i = 0; i < font.bitmap.size(); ++i) font.bitmap[i] = static_cast<uint8_t>(i * 11 + 3);
  Write("font.sms", gkit_test::FixedBytes(font, true));
  ASSERT_EQ(Load(4, "font.sms"), 0);
  EXPECT_EQ(FontSlotTable[4].first, 33);
  EXPECT_EQ(std::memcmp(FontSlotTable[4].bitmap, font.bitmap.data(), 36), 0);
}

gkit_test::SetFont SampleSet(uint8_t kind) {
  // The bitmap is 4 glyphs of 10 one-byte rows, 40 bytes. The table words start at 100h so that
  // their high bytes count too, and steps of 1000 keep the tables' values apart, so a swapped
  // table shows.
  gkit_test::SetFont font{kind, 11, 4, 2, 1, 8, 10, 1, 6, 1, 3, {}, {}, Bytes(40)};
  for (int i = 0; i < 95; ++i) font.header_widths[i] = static_cast<uint8_t>(i + 1);
  for (size_t i = 0; i < font.bitmap.size(); ++i) font.bitmap[i] = static_cast<uint8_t>(0xA0 + i);
  for (int t = 0; t < 6; ++t)
    for (int i = 0; i < 95; ++i) font.tables[t][i] = static_cast<uint16_t>(t * 1000 + i + 0x100);
  return font;
}

// The header holds the baseline plus one, 11 for 10, and a first code 32 too low, 2 for 34. It has
// no field for the bytes per glyph, which come from 10 rows of 1 byte.
TEST_F(FontFiles, SetReaderOfFixedCells) {
  Write("font.set", gkit_test::SetBytes(SampleSet(0)));
  ASSERT_EQ(Load(5, "font.set"), 0);
  const FontSlot& slot = FontSlotTable[5];
  EXPECT_EQ(slot.kind, 0);
  EXPECT_EQ(slot.baseline, 10);
  EXPECT_EQ(slot.first, 34);
  EXPECT_EQ(slot.bytes_per_glyph, 10);
  EXPECT_EQ(slot.space_advance, 6);
  EXPECT_EQ(slot.height_gap, 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(slot.width_table[i], i + 1);  // count bytes from 249 + first
  // The header goes on with a 5 here, but only as many widths are taken as the font has glyphs.
  EXPECT_EQ(slot.width_table[4], 0);
  EXPECT_EQ(std::memcmp(slot.bitmap, SampleSet(0).bitmap.data(), 40), 0);
}

// The first code is 33 for this kind although the header says 2. The bitmap lies behind the
// tables, at 59 + 6 * 190 = 1199.
TEST_F(FontFiles, SetReaderOfKind20WithItsSixTables) {
  Write("font.set", gkit_test::SetBytes(SampleSet(20)));
  ASSERT_EQ(Load(6, "font.set"), 0);
  const FontSlot& slot = FontSlotTable[6];
  EXPECT_EQ(slot.kind, gkit::kPerGlyphMetricsFont);
  EXPECT_EQ(slot.first, 33);
  for (int t = 0; t < 6; ++t) {
    ASSERT_NE(slot.glyph_tables[t], nullptr);
    EXPECT_EQ(slot.glyph_tables[t][0], t * 1000 + 0x100);
    EXPECT_EQ(slot.glyph_tables[t][94], t * 1000 + 94 + 0x100);
  }
  // The advances are table 1: the word for glyph 7 is 1263, and 239 of it is kept.
  EXPECT_EQ(slot.width_table[7], (1000 + 7 + 0x100) & 0xFF);  // low bytes of the advances
  EXPECT_EQ(std::memcmp(slot.bitmap, SampleSet(20).bitmap.data(), 40), 0);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct CodeCase {
  const char* name;
  std::string file;
  Bytes bytes;
  int heap;  // bytes that may still be had, -1 for no limit
  int result;
  bool filled;  // the slot counts as filled afterwards
};

class LoadFontCodes : public FontFiles, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LoadFontCodes, ReturnsTheReadersCode) {
  const CodeCase& c = GetParam();
  Write(c.file, c.bytes);
  // Set last before the load, so that the allowance is there for LoadFont alone.
  if (c.heap >= 0) LimitHeap(static_cast<size_t>(c.heap));
  EXPECT_EQ(Load(7, c.file), c.result);
  EXPECT_EQ(FontSlotTable[7].bitmap != nullptr, c.filled);
}

Bytes Prefix(Bytes bytes, size_t n) {
  bytes.resize(n);
  return bytes;
}

const Bytes kFy = gkit_test::FyBytes(SampleFy());
const Bytes kGen = gkit_test::FixedBytes({9, 3, 65, 1, 8, 12, 1, 12, 4, 1, 2, {}, Bytes(36, 7)}, false);
const Bytes kSet0 = gkit_test::SetBytes(SampleSet(0));
const Bytes kSet20 = gkit_test::SetBytes(SampleSet(20));

// An FY load needs the file, a 20-byte glyph and a 64-byte bitmap: 10 bytes beyond the file stop
// it at the glyph, 30 at the bitmap. A GEN header ends at byte 13 and its widths at 109, so a cut
// at 120 falls in the bitmap, and the slot stays filled despite the -8. For kind 20, 500 bytes
// cannot hold six tables of 190.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadFontCodes,
    ::testing::Values(
        CodeCase{"unknown_ending_after_opening", "font.xyz", kGen, -1, -4, false},
        CodeCase{"fy_without_memory_for_the_file", "a.fy", kFy, 10, -9, false},
        CodeCase{"fy_without_memory_for_a_glyph", "a.fy", kFy, static_cast<int>(kFy.size()) + 10, -10, false},
        CodeCase{"fy_without_memory_for_the_bitmap", "a.fy", kFy, static_cast<int>(kFy.size()) + 30, -6, false},
        CodeCase{"gen_header_short", "a.gen", Prefix(kGen, 12), -1, -5, false},
        CodeCase{"gen_widths_short", "a.gen", Prefix(kGen, 100), -1, -5, false},
        CodeCase{"gen_without_memory", "a.gen", kGen, 20, -6, false},
        CodeCase{"gen_bitmap_short", "a.gen", Prefix(kGen, 120), -1, -8, true},
        CodeCase{"sms_bitmap_short", "a.sms", Prefix(kGen, 110), -1, -8, true},
        CodeCase{"set_header_short", "a.set", Prefix(kSet0, 343), -1, -5, false},
        CodeCase{"set_without_memory", "a.set", kSet0, 20, -6, false},
        CodeCase{"set20_shorter_than_its_tables", "a.set", Prefix(kSet20, 1000), -1, -6, false},
        CodeCase{"set20_without_memory_for_a_table", "a.set", kSet20, 500, -6, false},
        CodeCase{"empty_fy", "e.fy", Bytes{}, -1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The checks run in a fixed order: the slot must be 0 to 7, then it must be empty, and only then
// does the name count. AnyFontLoaded answers -1 for yes.
TEST_F(FontFiles, SlotAndNameRefusals) {
  EXPECT_EQ(Load(8, "EGA8X14"), -1);
  EXPECT_EQ(Load(-1, "EGA8X14"), -1);
  EXPECT_EQ(gkit::AnyFontLoaded(), 0);
  EXPECT_EQ(Load(0, "EGA8X14"), 0);
  EXPECT_EQ(gkit::AnyFontLoaded(), -1);
  EXPECT_EQ(Load(0, "ega8x8"), -2);
  EXPECT_EQ(Load(0, "missing.fy"), -2);  // refused before the name is looked at
  std::string left;
  EXPECT_EQ(Load(1, "Ega8x14", &left), -3);  // mixed case is a file name
  EXPECT_EQ(left, "Ega8x14");                 // not opened, not changed
  EXPECT_EQ(Load(1, "missing.fy"), -3);
  for (const char* name : {"ibmrom", "IBMROM", "VGA8X16", "vga8x16", "ega8x8", "EGA8X8"}) {
    // Without this the second name would find slot 1 filled and get -2.
    EmptySlots();
    EXPECT_EQ(Load(1, name), 0) << name;
  }
}

// A slot out of range gives -1 and an empty one -2; the outputs are looked at only after a 0.
TEST_F(FontFiles, GetFontInfoOfTheBiosSet) {
  int16_t proportional, space, width_gap, height_gap, height, width, baseline;
  EXPECT_EQ(gkit::GetFontInfo(8, &proportional, &space, &width_gap, &height_gap, &height, &width, &baseline), -1);
  EXPECT_EQ(gkit::GetFontInfo(0, &proportional, &space, &width_gap, &height_gap, &height, &width, &baseline), -2);
  ASSERT_EQ(Load(0, "EGA8X14"), 0);
  ASSERT_EQ(gkit::GetFontInfo(0, &proportional, &space, &width_gap, &height_gap, &height, &width, &baseline), 0);
  EXPECT_EQ(proportional, 0);
  EXPECT_EQ(space, 8);
  EXPECT_EQ(width_gap, 0);
  EXPECT_EQ(height_gap, 14);
  EXPECT_EQ(height, 14);
  EXPECT_EQ(width, 8);
  EXPECT_EQ(baseline, 10);
}

TEST_F(FontFiles, GetFontInfoSignExtendsTheFields) {
  // These fields are single signed bytes in the file: -5 is stored as FBh and would come back as
  // 251 if widened without its sign.
  gkit_test::FixedFont font{-3, 1, 0, 0, 8, 8, 1, 8, -5, -2, -1, {}, Bytes(8)};
  Write("neg.gen", gkit_test::FixedBytes(font, false));
  ASSERT_EQ(Load(2, "neg.gen"), 0);
  int16_t proportional, space, width_gap, height_gap, height, width, baseline;
  ASSERT_EQ(gkit::GetFontInfo(2, &proportional, &space, &width_gap, &height_gap, &height, &width, &baseline), 0);
  EXPECT_EQ(space, -5);
  EXPECT_EQ(width_gap, -2);
  EXPECT_EQ(height_gap, -1);
  EXPECT_EQ(baseline, -3);
}

}  // namespace
