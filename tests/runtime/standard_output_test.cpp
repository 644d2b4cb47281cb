/*
 * Checks text sent to standard output, first on the text screen and then in graphics mode, where
 * characters become pixels. Cells, cursor and planes are read back from the shared machine, which
 * is reset before each test together with the runtime.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/console.h"
#include "platform/runtime/startup.h"

namespace {

class StandardOutput : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    runtime::StartRuntime();
  }
  pc::Machine& m() { return pc::TheMachine(); }
  std::string Row(int row, int count) {
    std::string text;
    for (int c = 0; c < count; ++c) text += static_cast<char>(m().adapter.Cell(row, c).character);
    return text;
  }
};

TEST_F(StandardOutput, LineFeedStartsTheNextLineAndAttributesStay) {
  runtime::TextColour(14);
  runtime::ClearScreen();
  // There is no carriage return here, so the line feed itself must bring "abc" to column 0.
  runtime::PrintStandardOutput("%lu\n", 12345ul);
  runtime::WriteStandardOutput("abc");
  EXPECT_EQ(Row(0, 6), "12345 ");
  EXPECT_EQ(Row(1, 4), "abc ");
  EXPECT_EQ(m().adapter.Cell(1, 1).attribute, 0x0E) << "the cells keep the cleared screen's attribute";
}

TEST_F(StandardOutput, InGraphicsModeTheTeletypeDrawsAtItsCursor) {
  pc::SetVideoMode(pc::kEgaHighMode);
  // The first line feed leaves row 0 empty and the last one moves the cursor on to row 2.
  runtime::PrintStandardOutput("\nCan't find %s.\n", "mandel00.pcx");
  EXPECT_EQ(m().cursor_row, 2);
  EXPECT_EQ(m().cursor_column, 0);
  // The glyph of 'C' lies in the second character row (pixel rows 14 to 27), first column.
  int ink = 0;
  // Collects the first byte of each pixel row, so one set bit anywhere in the glyph is enough.
  for (int y = 14; y < 28; ++y) ink |= m().adapter.PlaneData(0)[y * pc::kEgaHighBytesPerLine];
  EXPECT_NE(ink, 0);
  int above = 0;
  for (int y = 0; y < 14; ++y) above |= m().adapter.PlaneData(0)[y * pc::kEgaHighBytesPerLine];
  EXPECT_EQ(above, 0) << "the first line is empty";
}

}  // namespace
