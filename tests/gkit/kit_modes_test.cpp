/*
 * Pins what declaring a kit mode stores in the global kit state, which modes also touch the
 * machine, and what the state query returns. The table-driven part first fills the state with odd
 * values, declares one mode and compares each field, so it shows both what a mode sets and what it
 * leaves alone. The remaining tests start from a reset machine and look at the BIOS mode, the
 * adapter and the query record.
 */
#include "gkit/kit_modes.h"

#include <gtest/gtest.h>

#include "gkit/kit_state.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using gkit::Kit;
using gkit::KitRect;

// A recognisable state before each declaration, so kept fields show.
constexpr int16_t kOldWidth = 111, kOldHeight = 77, kOldBytesPerLine = 123;
// No row of the table stores any of these old values, so a field that still shows one was left
// alone by the declaration.
constexpr KitRect kOldRect{1, 2, 3, 4};

// The recorded mode can differ from the one asked for: mode 4 with variant 4 is recorded as 5, and
// a refused mode leaves the earlier 99.
struct DeclareCase {
  const char* name;
  int16_t mode, variant;
  int16_t result, recorded;
  int16_t width, height, colours, bytes_per_line;
  uint16_t fast_line, fast_text;
  KitRect rect;
};

class DeclareKitModeRows : public ::testing::TestWithParam<DeclareCase> {
 protected:
  void SetUp() override {
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    Kit() = gkit::KitState{};
    Kit().KitMode = 99;
    Kit().Width = kOldWidth;
    Kit().Height = kOldHeight;
    Kit().ColourCount = 3;
    Kit().BytesPerLine = kOldBytesPerLine;
    // The flags start as the reverse of the 0 and 1 that the text rows expect, so those rows show
    // that both are written.
    Kit().FastLineFlag = 1;
    Kit().FastTextFlag = 0;
    Kit().ScreenRect = kOldRect;
  }
};

TEST_P(DeclareKitModeRows, StoresTheRow) {
  const DeclareCase& c = GetParam();
  // The third argument is 555 only here; no row expects it to turn up in the state.
  EXPECT_EQ(gkit::DeclareKitMode(c.mode, c.variant, 555), c.result);
  const gkit::KitState& kit = Kit();
  EXPECT_EQ(kit.KitMode, c.recorded);
  EXPECT_EQ(kit.Width, c.width);
  EXPECT_EQ(kit.Height, c.height);
  EXPECT_EQ(kit.ColourCount, c.colours);
  EXPECT_EQ(kit.BytesPerLine, c.bytes_per_line);
  EXPECT_EQ(kit.FastLineFlag, c.fast_line);
  EXPECT_EQ(kit.FastTextFlag, c.fast_text);
  EXPECT_EQ(kit.ScreenRect.x1, c.rect.x1);
  EXPECT_EQ(kit.ScreenRect.y1, c.rect.y1);
  EXPECT_EQ(kit.ScreenRect.x2, c.rect.x2);
  EXPECT_EQ(kit.ScreenRect.y2, c.rect.y2);
}

// The rectangle's far corner is inclusive, so 640 x 350 gives 639, 349. Some modes store only part
// of a row: 25 keeps the old bytes per line, 131 sets 80 x 25 but keeps the rectangle, 196 keeps
// the size as well. An unknown mode returns -1 and keeps mode and size, yet still sets 16 colours
// and the flags 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeclareKitModeRows,
    ::testing::Values(
        DeclareCase{"text_mode_only_recorded", 3, 0, 0, 3, kOldWidth, kOldHeight, 3, kOldBytesPerLine, 0, 1, kOldRect},
        DeclareCase{"mono_text_only_recorded", 7, 0, 0, 7, kOldWidth, kOldHeight, 3, kOldBytesPerLine, 0, 1, kOldRect},
        DeclareCase{"cga4", 4, 3, 0, 4, 320, 200, 4, 80, 0, 1, {0, 0, 319, 199}},
        DeclareCase{"cga4_variant_above_3_is_5", 4, 4, 0, 5, 320, 200, 4, 80, 0, 1, {0, 0, 319, 199}},
        DeclareCase{"cga_mono", 6, 0, 0, 6, 640, 200, 2, 80, 0, 1, {0, 0, 639, 199}},
        DeclareCase{"ega_320", 13, 0, 0, 13, 320, 200, 16, 40, 1, 1, {0, 0, 319, 199}},
        DeclareCase{"ega_640_350", 16, 0, 0, 16, 640, 350, 16, 80, 1, 1, {0, 0, 639, 349}},
        DeclareCase{"vga_mono", 17, 0, 0, 17, 640, 480, 2, 80, 1, 0, {0, 0, 639, 479}},
        DeclareCase{"vga_640_480", 18, 0, 0, 18, 640, 480, 16, 80, 1, 1, {0, 0, 639, 479}},
        DeclareCase{"vga_256", 19, 0, 0, 19, 320, 200, 256, 320, 1, 0, {0, 0, 319, 199}},
        DeclareCase{"hercules", 20, 0, 0, 20, 720, 348, 2, 90, 1, 1, {0, 0, 719, 347}},
        DeclareCase{"keeps_bytes_per_line", 25, 0, 0, 25, 640, 480, 256, kOldBytesPerLine, 0, 0, {0, 0, 639, 479}},
        DeclareCase{"svga_800", 88, 0, 0, 88, 800, 600, 16, 100, 1, 1, {0, 0, 799, 599}},
        DeclareCase{"xga_mono", 100, 0, 0, 100, 1024, 768, 2, 128, 1, 1, {0, 0, 1023, 767}},
        DeclareCase{"text_rows_keep_rect", 131, 0, 0, 131, 80, 25, 16, kOldBytesPerLine, 0, 0, kOldRect},
        DeclareCase{"keeps_size_and_rect", 196, 0, 0, 196, kOldWidth, kOldHeight, 16, kOldBytesPerLine, 0, 0, kOldRect},
        DeclareCase{"colours_64", 8514, 0, 0, 8514, 1024, 768, 64, kOldBytesPerLine, 0, 0, {0, 0, 1023, 767}},
        DeclareCase{"unknown_keeps_mode", 9, 0, -1, 99, kOldWidth, kOldHeight, 16, kOldBytesPerLine, 0, 1, kOldRect},
        DeclareCase{"unknown_large", 104, 0, -1, 99, kOldWidth, kOldHeight, 16, kOldBytesPerLine, 0, 1, kOldRect}),
    [](const auto& info) { return std::string(info.param.name); });

// Declaring mode 13 really switches the screen; both the BIOS answer and the adapter show it.
TEST(DeclareKitModeActions, Mode13AsksTheBiosForTheMode) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  gkit::DeclareKitMode(13, 0, 0);
  EXPECT_EQ(pc::GetVideoMode(), 13);
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, 13);
}

// The BIOS mode byte becomes 6 while the adapter stays in text mode, so the declaration alone does
// not bring up Hercules graphics.
TEST(DeclareKitModeActions, HerculesSetsTheBiosModeByteOnly) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  gkit::DeclareKitMode(20, 0, 0);
  EXPECT_EQ(pc::TheMachine().BiosByte(pc::kBiosVideoModeAddress), 6);
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode);
}

// For mode 16 the caller has to set the video mode itself; the declaration only fills the kit
// state.
TEST(DeclareKitModeActions, OtherModesTouchNoHardware) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  gkit::DeclareKitMode(16, 0, 0);
  EXPECT_EQ(pc::GetVideoMode(), pc::kTextMode);
}

// The query is not read-only: on a cleared state it takes the mode from the BIOS, here 10h = 16,
// and stores it in the kit as well as in the record.
TEST(QueryKitState, BeforeAnyDeclarationRecordsTheBiosMode) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  Kit() = gkit::KitState{};
  gkit::KitStateRecord record;
  EXPECT_EQ(gkit::QueryKitState(record), 0);
  EXPECT_EQ(record.mode, 16);
  EXPECT_EQ(Kit().KitMode, 16);
}

TEST(QueryKitState, FillsTheRecordInOrder) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  Kit() = gkit::KitState{};
  gkit::DeclareKitMode(16, 0, 0);
  gkit::KitStateRecord record;
  gkit::QueryKitState(record);
  // Reading the record as 21 consecutive words pins its layout: moving, widening or inserting a
  // field shifts the values. Words 11 and 12 are the far corner of the screen rectangle.
  const int16_t* words = reinterpret_cast<const int16_t*>(&record);
  const int16_t expected[21] = {16, 640, 350, 16, 0, 0, 0, 0, 0, 0, 0, 639, 349, 0, 0, 0, 0, 0, 0, 1, -1};
  for (int i = 0; i < 21; ++i) EXPECT_EQ(words[i], expected[i]) << "word " << i;
}

}  // namespace
