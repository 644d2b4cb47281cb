/*
 * Writes into a small window by position, at the cursor and through a format, and checks which
 * screen cells change. The dots put down in SetUp() make stray writes visible, and the offset of
 * the window leaves blank cells around it to check as well. Text too long for its row piles up in
 * the last cell, while a start outside the window or an unusable attribute index refuses the whole
 * write. Cursor tests depend on the order of their calls, as each write starts where the one
 * before ended.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "kit_fixture.h"

namespace {

using textwin::TextWindow;

// A 3 x 10 window at screen row 2, column 5, filled with dots so that every
// cell a write touches shows.
class WindowWrites : public KitTest {
 protected:
  // The dots use entry 1 (0x07) and most tests write with entry 3 (0x1E), so a changed attribute
  // shows apart from the character.
  void SetUp() override {
    KitTest::SetUp();
    textwin::SetAttributeEntry(1, 0x07);
    w = ShownWindow(3, 10, 2, 5);
    for (int row = 0; row < 3; ++row) textwin::WriteStringAt(w, row, 0, 1, "..........");
    textwin::SetAttributeEntry(3, 0x1E);
  }
  std::string WindowRow(int row) { return ScreenText(2 + row, 5, 10); }
  TextWindow w;
};

struct WriteCase {
  const char* name;
  int row, column;
  std::string text;
  // No row has the number -1, so the loop expects dots everywhere and never reads expected_row,
  // which is null in those cases.
  int changed_row;           // -1: nothing may change
  const char* expected_row;  // that row of the window afterwards
};

TEST_F(WindowWrites, WriteStringAtTable) {
  // Starting at column 6, A, B and C fill columns 6 to 8 and D to H all land in column 9, where H
  // remains. The INT_MAX and INT_MIN cases catch range checks whose arithmetic would overflow.
  const WriteCase cases[] = {
      {"inside", 1, 2, "abc", 1, "..abc....."},
      {"ending on the last column", 0, 7, "xyz", 0, ".......xyz"},
      {"past the last column overwrites the last cell", 2, 6, "ABCDEFGH", 2, "......ABCH"},
      {"starting on the last column", 0, 9, "123", 0, ".........3"},
      {"empty text", 1, 1, "", -1, nullptr},
      {"column just past the window", 1, 10, "q", -1, nullptr},
      {"negative column", 1, -1, "q", -1, nullptr},
      {"row below the window", 3, 0, "q", -1, nullptr},
      {"negative row", -1, 0, "q", -1, nullptr},
      {"huge column", 0, INT_MAX, "q", -1, nullptr},
      {"huge negative row", INT_MIN, 0, "q", -1, nullptr},
  };
  for (const WriteCase& c : cases) {
    SetUp();
    textwin::WriteStringAt(w, c.row, c.column, 3, c.text);
    for (int row = 0; row < 3; ++row) {
      const std::string expected = row == c.changed_row ? c.expected_row : "..........";
      EXPECT_EQ(WindowRow(row), expected) << c.name << ", row " << row;
    }
    // Rows 1 and 5 border the window above and below; on row 3, columns 0 to 4 and 15 to 19 border
    // it left and right.
    EXPECT_EQ(ScreenText(1, 0, 80), std::string(80, ' ')) << c.name << ": nothing outside the window";
    EXPECT_EQ(ScreenText(5, 0, 80), std::string(80, ' ')) << c.name;
    EXPECT_EQ(ScreenText(3, 0, 5), "     ") << c.name;
    EXPECT_EQ(ScreenText(3, 15, 5), "     ") << c.name;
  }
}

TEST_F(WindowWrites, WrittenCellsTakeTheAttributeOfTheIndex) {
  // Window cell (1, 2) is screen cell (3, 7), from the offset of 2 rows and 5 columns.
  textwin::WriteStringAt(w, 1, 2, 3, "ab");
  EXPECT_EQ(ScreenAttribute(3, 7), 0x1E);
  EXPECT_EQ(ScreenAttribute(3, 8), 0x1E);
  EXPECT_EQ(ScreenAttribute(3, 9), 0x07);
}

TEST_F(WindowWrites, DefaultAttributeIsUsedWhenNoneIsGiven) {
  textwin::SetAttributeEntry(8, 0x03);
  textwin::SetDefaultAttribute(w, 8);
  textwin::WriteStringAt(w, 0, 0, textwin::kDefaultAttribute, "d");
  EXPECT_EQ(ScreenAttribute(2, 5), 0x03);
}

TEST_F(WindowWrites, AnIndexOutsideTheTableRefusesTheWrite) {
  textwin::WriteStringAt(w, 0, 0, 65, "x");
  textwin::WriteStringAt(w, 0, 0, -1, "x");
  EXPECT_EQ(WindowRow(0), "..........");
}

TEST_F(WindowWrites, WriteCharAtAndSetCellAttribute) {
  // A code in the control range is stored as a cell's character, not acted on.
  textwin::WriteCharAt(w, 1, 3, 3, 0x10);
  EXPECT_EQ(m().adapter.Cell(3, 8).character, 0x10);
  textwin::SetCellAttribute(w, 1, 4, 3);
  EXPECT_EQ(m().adapter.Cell(3, 9).character, '.') << "the character stays";
  EXPECT_EQ(ScreenAttribute(3, 9), 0x1E);
  // Columns 8 and 9 lie inside; 10 to 59 must neither reach the screen right of the window nor
  // wrap into another row.
  for (int column = 8; column < 60; ++column) textwin::SetCellAttribute(w, 0, column, 3);
  EXPECT_EQ(ScreenAttribute(2, 14), 0x1E);
  EXPECT_EQ(ScreenAttribute(2, 15), 0x07) << "cells past the window stay as they are";
}

TEST_F(WindowWrites, CursorWritesContinueWhereTheLastWriteEnded) {
  textwin::WriteStringAt(w, 1, 1, 3, "ab");
  textwin::WriteStringAtCursor(w, 1, "cd");
  textwin::WriteCharAtCursor(w, 1, 'e');
  EXPECT_EQ(WindowRow(1), ".abcde....");
}

TEST_F(WindowWrites, CursorWritesPastTheEdgeKeepOverwritingTheLastCell) {
  // a takes column 8 and b column 9; the cursor then stays on that last cell, so c, d and e
  // replace each other there.
  textwin::PlaceCursor(w, 2, 8);
  textwin::WriteStringAtCursor(w, 1, "ab");
  textwin::WriteStringAtCursor(w, 1, "cd");
  textwin::WriteCharAtCursor(w, 1, 'e');
  EXPECT_EQ(WindowRow(2), "........ae");
}

TEST_F(WindowWrites, PlacingTheCursorOutsideIsRefused) {
  // The three later calls are refused and leave the cursor at (1, 1), where # appears. Row 3 and
  // column 10 are the first values past the window.
  textwin::PlaceCursor(w, 1, 1);
  textwin::PlaceCursor(w, 3, 0);
  textwin::PlaceCursor(w, 0, 10);
  textwin::PlaceCursor(w, -1, -1);
  textwin::WriteCharAtCursor(w, 1, '#');
  EXPECT_EQ(WindowRow(1), ".#........");
}

TEST_F(WindowWrites, PrintAtFormatsIntegersAndStrings) {
  textwin::PrintAt(w, 0, 0, 3, "%3d|%s", 42, "xy");
  EXPECT_EQ(WindowRow(0), " 42|xy....");
  // The format gives nine characters, "-12345  !", for six cells: "-1234" fits and the rest
  // overwrite column 9, ending with the exclamation mark.
  textwin::PrintAt(w, 1, 4, 3, "%-8ld!", -12345l);
  EXPECT_EQ(WindowRow(1), "....-1234!") << "the text is longer than the room: its last character ends in the last cell";
}

TEST_F(WindowWrites, PrintAtOutsideTheWindowWritesNothing) {
  textwin::PrintAt(w, 0, 40, 3, "%d", 1);
  EXPECT_EQ(WindowRow(0), "..........");
}

TEST_F(WindowWrites, HiddenWindowKeepsItsCellsAndShowsThemLater) {
  textwin::HideWindow(w);
  textwin::WriteStringAt(w, 0, 0, 3, "later");
  EXPECT_EQ(ScreenText(2, 5, 5), "     ");
  textwin::ShowWindow(w, false);
  EXPECT_EQ(WindowRow(0), "later.....");
}

TEST_F(WindowWrites, ClearWindowBlanksInTheFillAttributeAndHomesTheCursor) {
  textwin::SetAttributeEntry(8, 0x03);
  textwin::SetDefaultAttribute(w, 8);
  textwin::PlaceCursor(w, 2, 2);
  textwin::ClearWindow(w);
  EXPECT_EQ(WindowRow(1), "          ");
  EXPECT_EQ(ScreenAttribute(3, 6), 0x07) << "fill attribute of the creation, not the default attribute";
  // The cursor was at (2, 2) before the clearing, so @ in the first cell proves that it was moved
  // home.
  textwin::WriteCharAtCursor(w, 1, '@');
  EXPECT_EQ(WindowRow(0), "@         ");
}

TEST_F(WindowWrites, OperationsOnDeletedOrUnknownWindowsDoNothing) {
  // Deleting also takes the dots off the screen, and showing the stale handle does not bring them
  // back.
  textwin::DeleteWindow(w, textwin::kNoWindow);
  textwin::WriteStringAt(w, 0, 0, 1, "gone");
  textwin::ShowWindow(w, true);
  textwin::WriteStringAt(TextWindow{12345}, 0, 0, 1, "none");
  EXPECT_EQ(ScreenText(2, 5, 10), "          ");
  EXPECT_EQ(ScreenText(0, 0, 10), "          ");
}

}  // namespace
