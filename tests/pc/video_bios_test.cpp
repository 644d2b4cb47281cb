/*
 * Drives the emulated video BIOS calls and reads their effect back from the adapter, the data area
 * and the cursor fields of the one shared machine. The fixture resets that machine before each
 * test, and tests that need graphics set the mode themselves, because the same call acts on
 * character cells in one mode and on bit planes in the other.
 */
#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/pc/text_dump.h"

namespace {

class VideoBios : public ::testing::Test {
 protected:
  void SetUp() override { pc::ResetMachine({}, nullptr); }
  pc::Machine& m() { return pc::TheMachine(); }
};

TEST_F(VideoBios, SetModeRecordsModeInDataAreaAndClears) {
  m().adapter.Cell(3, 3).character = 'x';
  pc::SetVideoMode(pc::kEgaHighMode);
  EXPECT_EQ(m().BiosByte(0x449), 0x10);
  EXPECT_EQ(pc::GetVideoMode(), 0x10);
  m().adapter.MutablePlaneData(1)[0] = 0xFF;
  pc::SetVideoMode(0x80 | pc::kEgaHighMode);
  EXPECT_EQ(m().adapter.PlaneData(1)[0], 0xFF) << "bit 7 keeps the contents";
  pc::SetVideoMode(pc::kTextMode);
  EXPECT_EQ(m().adapter.Cell(3, 3).character, ' ');
}

TEST_F(VideoBios, DisplayPageMovesStartInEgaMode) {
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::SetDisplayPage(1);
  EXPECT_EQ(m().adapter.display_start, 0x8000u);
  pc::SetDisplayPage(0);
  EXPECT_EQ(m().adapter.display_start, 0u);
}

TEST_F(VideoBios, ScrollUpWithZeroLinesClearsWindowInAttribute) {
  m().adapter.Cell(5, 5) = {'a', 0x07};
  m().adapter.Cell(5, 30) = {'b', 0x07};
  // Zero lines blanks the whole window. Its corners are inclusive, so columns 0 to 20 are cleared
  // and the 'b' in column 30 stays.
  pc::ScrollUp(0, 0x1E, 0, 0, 24, 20);
  EXPECT_EQ(m().adapter.Cell(5, 5).character, ' ');
  EXPECT_EQ(m().adapter.Cell(5, 5).attribute, 0x1E);
  EXPECT_EQ(m().adapter.Cell(5, 30).character, 'b');
}

TEST_F(VideoBios, ScrollMovesRowsAndBlanksTheFreedOnes) {
  m().adapter.Cell(1, 0).character = '1';
  m().adapter.Cell(2, 0).character = '2';
  // The window is rows 1 to 2, so the '2' moves up to row 1 and row 2 is blanked; the scroll down
  // below reverses this and blanks row 1.
  pc::ScrollUp(1, 0x07, 1, 0, 2, 79);
  EXPECT_EQ(m().adapter.Cell(1, 0).character, '2');
  EXPECT_EQ(m().adapter.Cell(2, 0).character, ' ');
  pc::ScrollDown(1, 0x07, 1, 0, 2, 79);
  EXPECT_EQ(m().adapter.Cell(1, 0).character, ' ');
  EXPECT_EQ(m().adapter.Cell(2, 0).character, '2');
}

TEST_F(VideoBios, ScrollInGraphicsModeFillsWithColour) {
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::ScrollUp(0, 4, 0, 0, 24, 79);
  // Offsets 0 and 80 * 349 + 79 = 27999 are the first and last bytes of the 640 by 350 screen.
  for (uint32_t offset : {0u, 80u * 349 + 79}) EXPECT_EQ(m().adapter.PixelColour(offset, 3), 4);
}

TEST_F(VideoBios, TeletypeWritesAdvancesAndScrollsAtBottom) {
  for (char c : std::string("AB\r\nC")) pc::TeletypeOutput(static_cast<uint8_t>(c), 7);
  EXPECT_EQ(pc::TrimmedTextScreen(m().adapter), "AB\nC\n");
  pc::SetCursorPosition(24, 0);
  pc::TeletypeOutput('Z', 7);
  // The line feed on the bottom row scrolls the screen, so 'Z' ends up in row 23 while the cursor
  // stays in row 24.
  pc::TeletypeOutput('\n', 7);
  EXPECT_EQ(m().adapter.Cell(23, 0).character, 'Z');
  EXPECT_EQ(m().cursor_row, 24);
}

TEST_F(VideoBios, PaletteAndColourRegisters) {
  pc::SetPaletteRegister(3, 0x3F);
  // Index 16 lies past the sixteen palette entries and sets the border.
  pc::SetPaletteRegister(16, 0x01);
  EXPECT_EQ(m().adapter.palette[3], 0x3F);
  EXPECT_EQ(m().adapter.border, 0x01);
  const uint8_t levels[6] = {63, 0, 0, 0, 63, 0};
  pc::SetColourRegisters(254, 2, levels);
  EXPECT_EQ(m().adapter.dac[254].red, 63);
  EXPECT_EQ(m().adapter.dac[255].green, 63);
}

}  // namespace
