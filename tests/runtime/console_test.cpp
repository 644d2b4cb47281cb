/*
 * Exercises the runtime's text output and key input against the emulated machine: output is read
 * back from the adapter's cells and cursor, and keys are pushed into the machine's keyboard queue
 * before they are asked for. Both the machine and the runtime start afresh for each test, so
 * attribute, cursor and waiting keys do not carry over. Console positions count from 1, column
 * first, whereas the cells and cursor fields count from 0, row first.
 */
#include "platform/runtime/console.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/startup.h"

namespace {

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    runtime::StartRuntime();
  }
  pc::Machine& m() { return pc::TheMachine(); }
  std::string Row(int row, int from = 0, int count = pc::kTextColumns) {
    std::string text;
    for (int c = from; c < from + count; ++c) text += static_cast<char>(m().adapter.Cell(row, c).character);
    return text;
  }
  void Push(uint8_t scan, uint8_t character) { m().keyboard.Push({scan, character}); }
};

TEST_F(Console, ClearScreenFillsWithTheCurrentAttributeAndHomesTheCursor) {
  m().adapter.Cell(10, 10) = {'x', 0x4E};
  // Moves the cursor away from the corner so that homing it can be seen.
  runtime::GotoXY(5, 5);
  runtime::TextColour(14);
  runtime::TextBackground(1);
  runtime::ClearScreen();
  EXPECT_EQ(m().adapter.Cell(10, 10).character, ' ');
  EXPECT_EQ(m().adapter.Cell(10, 10).attribute, 0x1E);
  EXPECT_EQ(m().adapter.Cell(24, 79).attribute, 0x1E);
  EXPECT_EQ(m().cursor_row, 0);
  EXPECT_EQ(m().cursor_column, 0);
}

TEST_F(Console, GotoIsOneBasedAndRefusedOutsideTheScreen) {
  runtime::GotoXY(29, 9);
  EXPECT_EQ(m().cursor_row, 8);
  EXPECT_EQ(m().cursor_column, 28);
  // Takes each edge one step too far, and both at once. A refused move leaves the cursor at the
  // earlier 8, 28 instead of clamping it.
  for (auto [column, row] : {std::pair{0, 5}, {81, 5}, {5, 0}, {5, 26}, {-3, -3}}) {
    runtime::GotoXY(column, row);
    EXPECT_EQ(m().cursor_row, 8) << column << "," << row;
    EXPECT_EQ(m().cursor_column, 28) << column << "," << row;
  }
}

TEST_F(Console, ColourAndBackgroundMakeTheAttribute) {
  runtime::TextBackground(0);
  runtime::TextColour(15);
  EXPECT_EQ(runtime::TextAttribute(), 0x0F);
  runtime::TextBackground(4);
  EXPECT_EQ(runtime::TextAttribute(), 0x4F);
  // Replaces the low four bits and keeps the background in the high ones: 0x4F becomes 0x42.
  runtime::TextColour(2);
  EXPECT_EQ(runtime::TextAttribute(), 0x42);
}

TEST_F(Console, PutStringWritesAtTheCursorInTheAttribute) {
  runtime::TextColour(15);
  runtime::GotoXY(29, 9);
  runtime::PutString("E - English");
  EXPECT_EQ(Row(8, 28, 11), "E - English");
  EXPECT_EQ(m().adapter.Cell(8, 28).attribute, 0x0F);
  EXPECT_EQ(m().cursor_column, 39);
}

TEST_F(Console, PutStringActsOnLineBreaksAndBackspace) {
  runtime::GotoXY(4, 1);
  // A line feed alone also returns to column 0, so "ef" starts row 2. After the carriage return X
  // covers the e, and the backspace lets Y cover the X.
  runtime::PutString("ab\r\ncd\nef\rX\bY");
  EXPECT_EQ(Row(0, 3, 2), "ab");
  EXPECT_EQ(Row(1, 0, 2), "cd");
  EXPECT_EQ(Row(2, 0, 2), "Yf");
}

TEST_F(Console, PutStringWrapsAtTheRightEdgeAndScrollsAtTheBottom) {
  // This is row 24, column 78 counted from 0, so a and b fill the last two cells. The c wraps past
  // the bottom and scrolls the screen by one row, which puts "ab" in row 23 and brings the S from
  // row 1 to row 0.
  runtime::GotoXY(79, 25);
  m().adapter.Cell(0, 0).character = 'T';
  m().adapter.Cell(1, 0).character = 'S';
  runtime::PutString("abc");
  EXPECT_EQ(Row(23, 78, 2), "ab");
  EXPECT_EQ(Row(24, 0, 1), "c");
  EXPECT_EQ(Row(0, 0, 1), "S") << "the top row scrolled away";
  EXPECT_EQ(m().cursor_row, 24);
  EXPECT_EQ(m().cursor_column, 1);
}

TEST_F(Console, PrintFormattedFormatsIntegersAndStrings) {
  runtime::PrintFormatted("%lu\n", 63999ul);
  runtime::PrintFormatted("[%5d|%-4s|%c|%u|%ld]", -42, "ab", 'Z', 7u, -70000l);
  EXPECT_EQ(Row(0, 0, 6), "63999 ");
  EXPECT_EQ(Row(1, 0, 23), "[  -42|ab  |Z|7|-70000]");
}

TEST_F(Console, PrintFormattedHandlesTextsLongerThanItsBuffer) {
  const std::string text(300, 'q');
  runtime::PrintFormatted("%s!", text.c_str());
  // 301 characters fill rows 0 to 2 with 240, which leaves 60 letters and the "!" for row 3.
  EXPECT_EQ(Row(3, 0, 62), std::string(60, 'q') + "! ");
}

TEST_F(Console, GetKeyGivesZeroThenTheScanCodeOfAnExtendedKey) {
  Push(pc::kScanUp, 0);
  Push(0x12, 'e');
  // With a scan code present, 0xE0 marks an extended key just as 0 does, so this key also comes
  // out as 0 followed by its scan code.
  Push(pc::kScanDown, 0xE0);
  EXPECT_EQ(runtime::GetKey(), 0);
  EXPECT_TRUE(runtime::KeyHit()) << "the scan code is still to come";
  EXPECT_EQ(runtime::GetKey(), 72);
  EXPECT_EQ(runtime::GetKey(), 'e');
  EXPECT_EQ(runtime::GetKey(), 0);
  EXPECT_EQ(runtime::GetKey(), pc::kScanDown);
  EXPECT_FALSE(runtime::KeyHit());
}

TEST_F(Console, GetKeyGivesCharactersAboveE0hAsTheyAre) {
  // Without a scan code 0xE0 is an ordinary character and must come back in a single call.
  Push(0, 0xE0);
  Push(0, 0xE1);
  EXPECT_EQ(runtime::GetKey(), 0xE0);
  EXPECT_EQ(runtime::GetKey(), 0xE1);
}

TEST_F(Console, KeyHitLeavesTheKeyWaiting) {
  EXPECT_FALSE(runtime::KeyHit());
  Push(0x1C, 13);
  EXPECT_TRUE(runtime::KeyHit());
  EXPECT_TRUE(runtime::KeyHit());
  EXPECT_EQ(runtime::GetKey(), 13);
}

TEST_F(Console, GetKeyWithoutHostOrKeyEndsTheProgram) {
  try {
    // The machine was reset with a null host and the queue is empty, so waiting could not end; the
    // call leaves by exception with status 3.
    runtime::GetKey();
    FAIL() << "no key can come";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
}

TEST_F(Console, ClearScreenInGraphicsModeBlanksThePlanes) {
  pc::SetVideoMode(pc::kEgaHighMode);
  m().adapter.MutablePlaneData(2)[100] = 0xFF;
  runtime::ClearScreen();
  EXPECT_EQ(m().adapter.PlaneData(2)[100], 0);
}

}  // namespace
