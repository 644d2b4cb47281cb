/*
 * Checks what reaches the 25 x 80 text screen when windows are framed, stacked, moved and clipped.
 * A window is created hidden, given its visible area, place and frame, and appears once shown; the
 * window shown last lies on top. Text goes into a window's own virtual screen, so covered cells
 * keep what was written, and hiding, moving or deleting a window brings back what lay beneath.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "kit_fixture.h"

namespace {

using textwin::TextWindow;

// Order, as the first test reads it back: horizontal, vertical, then the corners top left, top
// right, bottom right, bottom left.
constexpr uint8_t kDoubleFrame[6] = {0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8};
constexpr uint8_t kListFrame[6] = {0xC4, 0xBA, 0xC7, 0xB6, 0xB6, 0xC7};

class Frames : public KitTest {};

TEST_F(Frames, FrameIsDrawnInTheRingAroundTheVisibleArea) {
  textwin::SetAttributeEntry(21, 0x03);
  const TextWindow w = textwin::CreateWindow(3, 4, 1, true);
  textwin::SetVisibleArea(w, 3, 4, 0, 0);
  textwin::PlaceWindow(w, 6, 35);
  textwin::SetFrame(w, 21, kDoubleFrame);
  textwin::ShowWindow(w, true);
  // The 3 x 4 area at row 6, column 35 fills rows 6 to 8 and columns 35 to 38, so the ring runs
  // through rows 5 and 9 and columns 34 and 39.
  EXPECT_EQ(ScreenText(5, 34, 6), "\xC9\xCD\xCD\xCD\xCD\xBB");
  for (int row = 6; row <= 8; ++row) {
    EXPECT_EQ(ScreenText(row, 34, 6), "\xBA    \xBA") << row;
  }
  EXPECT_EQ(ScreenText(9, 34, 6), "\xC8\xCD\xCD\xCD\xCD\xBC");
  EXPECT_EQ(ScreenAttribute(5, 34), 0x03);
  EXPECT_EQ(ScreenAttribute(9, 39), 0x03);
  EXPECT_EQ(ScreenText(4, 33, 8), std::string(8, ' ')) << "nothing beyond the ring";
  EXPECT_EQ(ScreenText(10, 33, 8), std::string(8, ' '));
}

TEST_F(Frames, FrameCellsOffTheScreenAreSkipped) {
  // The window fills the screen, so its ring would lie at rows -1 and 25 and columns -1 and 80,
  // all off the screen.
  const TextWindow w = ShownWindow(25, 80, 0, 0);
  textwin::SetFrame(w, 1, kDoubleFrame);
  textwin::WriteStringAt(w, 0, 0, 1, "top");
  textwin::WriteStringAt(w, 24, 77, 1, "end");
  EXPECT_EQ(ScreenText(0, 0, 3), "top");
  EXPECT_EQ(ScreenText(24, 77, 3), "end");
}

TEST_F(Frames, WindowShownLastOwnsASharedFrameRow) {
  // Two windows whose frames fall on the same screen row, as in the list viewer.
  const TextWindow title = textwin::CreateWindow(2, 78, 1, true);
  // Rows 2 and 3 put the lower frame line on row 4; the list's rows 5 to 20 put its upper line
  // there too, and its lower line on row 21.
  textwin::PlaceWindow(title, 2, 1);
  textwin::SetFrame(title, 1, kDoubleFrame);
  textwin::ShowWindow(title, true);
  const TextWindow list = textwin::CreateWindow(16, 78, 1, true);
  textwin::PlaceWindow(list, 5, 1);
  textwin::SetFrame(list, 1, kListFrame);
  textwin::ShowWindow(list, true);
  EXPECT_EQ(ScreenText(1, 0, 2), "\xC9\xCD");
  EXPECT_EQ(ScreenText(4, 0, 3), "\xC7\xC4\xC4");
  EXPECT_EQ(ScreenText(4, 78, 2), "\xC4\xB6");
  EXPECT_EQ(ScreenText(21, 0, 2), "\xC7\xC4");
  textwin::HideWindow(list);
  EXPECT_EQ(ScreenText(4, 0, 3), "\xC8\xCD\xCD") << "the title window's own bottom line shows again";
}

class Stacking : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // Written before a window covers it, so this cell belongs to the screen beneath: the lower
    // window takes rows 3 to 6, columns 3 to 12, the upper one rows 4 and 5, columns 6 to 9.
    m().adapter.Cell(5, 5) = {'#', 0x4E};
    lower = ShownWindow(4, 10, 3, 3);
    for (int row = 0; row < 4; ++row) textwin::WriteStringAt(lower, row, 0, 1, "LLLLLLLLLL");
    upper = ShownWindow(2, 4, 4, 6);
    textwin::WriteStringAt(upper, 0, 0, 1, "UUUU");
    textwin::WriteStringAt(upper, 1, 0, 1, "UUUU");
  }
  TextWindow lower, upper;
};

TEST_F(Stacking, UpperWindowCoversTheLowerOne) {
  EXPECT_EQ(ScreenText(4, 3, 10), "LLLUUUULLL");
  EXPECT_EQ(ScreenText(5, 3, 10), "LLLUUUULLL");
}

TEST_F(Stacking, WritesToACoveredCellWaitUntilItIsUncovered) {
  textwin::WriteStringAt(lower, 1, 0, 1, "abcdefghij");
  // Letters d to g fall on columns 6 to 9, under the upper window, and show only once it is
  // hidden.
  EXPECT_EQ(ScreenText(4, 3, 10), "abcUUUUhij");
  textwin::HideWindow(upper);
  EXPECT_EQ(ScreenText(4, 3, 10), "abcdefghij");
}

TEST_F(Stacking, HidingEveryWindowRestoresTheScreenBeneath) {
  textwin::HideWindow(upper);
  textwin::HideWindow(lower);
  EXPECT_EQ(m().adapter.Cell(5, 5).character, '#');
  EXPECT_EQ(ScreenAttribute(5, 5), 0x4E);
  EXPECT_EQ(ScreenText(4, 3, 10), std::string(10, ' '));
}

TEST_F(Stacking, ShowingAgainBringsAWindowToTheTop) {
  // The lower window is already shown; showing it again must still move it to the top.
  textwin::ShowWindow(lower, true);
  EXPECT_EQ(ScreenText(4, 3, 10), "LLLLLLLLLL");
  textwin::ShowWindow(upper, false);
  EXPECT_EQ(ScreenText(4, 3, 10), "LLLUUUULLL");
}

TEST_F(Stacking, DeletingAShownWindowRestoresWhatWasBeneath) {
  textwin::DeleteWindow(upper, lower);
  EXPECT_EQ(ScreenText(4, 3, 10), "LLLLLLLLLL");
  EXPECT_EQ(textwin::CurrentWindow(), lower);
}

TEST_F(Stacking, MovingAWindowRedrawsBothPlaces) {
  textwin::PlaceWindow(upper, 10, 40);
  EXPECT_EQ(ScreenText(4, 3, 10), "LLLLLLLLLL");
  EXPECT_EQ(ScreenText(10, 40, 4), "UUUU");
}

class VisibleArea : public KitTest {};

TEST_F(VisibleArea, ShowsThePartOfTheVirtualScreenChosen) {
  const TextWindow w = textwin::CreateWindow(10, 100, 1, true);
  for (int row = 0; row < 10; ++row) {
    std::string line(100, ' ');
    for (int c = 0; c < 100; ++c) line[c] = static_cast<char>('0' + (c + row) % 10);
    textwin::WriteStringAt(w, row, 0, 1, line);
  }
  // Cell (row, c) holds the digit (c + row) % 10, so the view from row 2, column 90 starts with 92
  // % 10 = 2, and its third row with 4.
  textwin::SetVisibleArea(w, 3, 5, 2, 90);
  textwin::PlaceWindow(w, 1, 1);
  textwin::ShowWindow(w, true);
  EXPECT_EQ(ScreenText(1, 0, 7), " 23456 ");
  EXPECT_EQ(ScreenText(3, 0, 7), " 45678 ");
  EXPECT_EQ(ScreenText(4, 1, 5), "     ");
  textwin::WriteStringAt(w, 0, 0, 1, "hidden");
  EXPECT_EQ(ScreenText(1, 0, 7), " 23456 ") << "cells outside the visible area stay off the screen";
}

TEST_F(VisibleArea, InvalidAreasAndPositionsAreRefused) {
  const TextWindow w = ShownWindow(30, 100, 0, 0);
  textwin::WriteStringAt(w, 0, 0, 1, "origin");
  // The virtual screen is 30 x 100: 26 rows and 81 columns exceed the screen, 26 + 5 and 96 + 5
  // exceed the window, and sizes below one or negative offsets are invalid. A refused call leaves
  // the earlier view in place.
  for (auto [rows, columns, row, column] : {std::array{26, 10, 0, 0}, {5, 81, 0, 0}, {0, 5, 0, 0}, {5, 5, 26, 0},
                                            {5, 5, 0, 96}, {5, 5, -1, 0}, {-5, -5, 0, 0}}) {
    textwin::SetVisibleArea(w, rows, columns, row, column);
    EXPECT_EQ(ScreenText(0, 0, 6), "origin") << rows << " " << columns << " " << row << " " << column;
  }
  for (auto [row, column] : {std::pair{25, 0}, {0, 80}, {-1, 0}, {0, -1}}) {
    textwin::PlaceWindow(w, row, column);
    EXPECT_EQ(ScreenText(0, 0, 6), "origin") << row << " " << column;
  }
}

TEST_F(VisibleArea, WindowPartlyOffTheScreenIsClipped) {
  const TextWindow w = ShownWindow(5, 20, 23, 70);
  // Window row 1 lands on screen row 24 with room for ten of its twenty columns; row 2 would be
  // row 25.
  textwin::WriteStringAt(w, 1, 0, 1, "0123456789ABCDEFGHIJ");
  textwin::WriteStringAt(w, 2, 0, 1, "never shown");
  EXPECT_EQ(ScreenText(24, 70, 10), "0123456789");
}

TEST_F(VisibleArea, CreationRefusesSizesBelowOneAndInvalidAttributes) {
  EXPECT_EQ(textwin::CreateWindow(0, 10, 1, true), textwin::kNoWindow);
  EXPECT_EQ(textwin::CreateWindow(10, -1, 1, true), textwin::kNoWindow);
  EXPECT_EQ(textwin::CreateWindow(1, 1, 0, true), textwin::kNoWindow);
  EXPECT_EQ(textwin::CreateWindow(1, 1, 65, true), textwin::kNoWindow);
  // 4097 rows are refused and 4096 columns accepted; attributes run from 1 to 64.
  EXPECT_EQ(textwin::CreateWindow(4097, 1, 1, true), textwin::kNoWindow);
  EXPECT_EQ(textwin::CreateWindow(1, INT32_MAX, 1, true), textwin::kNoWindow);
  EXPECT_NE(textwin::CreateWindow(1, 4096, 1, true), textwin::kNoWindow);
  EXPECT_NE(textwin::CreateWindow(1, 1, 64, true), textwin::kNoWindow);
}

TEST_F(VisibleArea, NewWindowIsBlankInItsAttributeAndNotShown) {
  textwin::SetAttributeEntry(7, 0x5A);
  const TextWindow w = textwin::CreateWindow(2, 3, 7, false);
  textwin::PlaceWindow(w, 10, 10);
  // Still the screen's own attribute, as the window is not shown yet.
  EXPECT_EQ(ScreenAttribute(10, 10), 0x07);
  textwin::ShowWindow(w, false);
  EXPECT_EQ(ScreenAttribute(10, 10), 0x5A);
  EXPECT_EQ(ScreenAttribute(11, 12), 0x5A);
  EXPECT_EQ(ScreenAttribute(11, 13), 0x07);
}

TEST_F(VisibleArea, ScreenSizeIsMeasured) {
  textwin::CreateWindow(1, 1, 1, false);
  EXPECT_EQ(textwin::ScreenRows(), 25);
  EXPECT_EQ(textwin::ScreenColumns(), 80);
}

}  // namespace
