#include "calc/sheet.h"

#include <string>
#include <string_view>

#include "calc/calc_windows.h"
#include "calc/cell_writes.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/textwin/write.h"

namespace calc {

namespace {

constexpr int kRowNumberWidth = 4;
constexpr int kLetterCellWidth = 9;
constexpr int kLetterCount = 26;
constexpr std::string_view kSheetTag = "QEXMAIN";

constexpr uint8_t kBottomLeftCorner = 0xD4;   // double horizontal, single vertical
constexpr uint8_t kDoubleHorizontal = 0xCD;
constexpr uint8_t kTopRightCorner = 0xBF;     // single
constexpr uint8_t kSingleVertical = 0xB3;
constexpr uint8_t kBottomRightCorner = 0xBE;  // double horizontal, single vertical

// Writes the part of `text` that falls inside the sheet's columns.
void WriteClipped(int row, int column, textwin::AttributeIndex attribute, std::string_view text) {
  // A column past the right edge must stop here, since a negative room would turn into a huge
  // size_t.
  const int room = SheetCols - column;
  if (room <= 0) return;
  textwin::WriteStringAt(SheetWindow, row, column, attribute, text.substr(0, static_cast<size_t>(room)));
}

// Four blanks, then cells "    A    ", "    B    ", ... while the remaining
// width, which drops by 8 per cell, is above 9.
void DrawColumnHeader() {
  WriteClipped(0, 0, kSheetHeaderAttribute, std::string(kRowNumberWidth, ' '));
  int remaining = SheetCols - kRowNumberWidth;
  int column = kRowNumberWidth;
  // With SheetCols 80, remaining runs 76, 68, ... 12 and stops at 4, giving cells A to I. The
  // ninth starts at column 76 and is clipped to four blanks, so H is the last letter seen.
  for (int letter = 0; letter < kLetterCount && remaining > 9; ++letter) {
    std::string cell(kLetterCellWidth, ' ');
    cell[kLetterCellWidth / 2] = static_cast<char>('A' + letter);
    WriteClipped(0, column, kSheetHeaderAttribute, cell);
    column += kLetterCellWidth;
    remaining -= 8;
  }
}

// The format pads to the four columns left of the cells. With SheetRows 22 the numbers run 1 to
// 19, leaving row 20 to the frame and row 21 to the banner.
void DrawRowNumbers() {
  for (int row = 1; row <= SheetRows - 3; ++row) textwin::PrintAt(SheetWindow, row, 0, kSheetHeaderAttribute, "%-4d", row);
}

void DrawFrameLines() {
  const int bottom = SheetRows - 2;
  const int right = SheetCols - 1;
  textwin::WriteCharAt(SheetWindow, bottom, 0, kSheetFrameAttribute, kBottomLeftCorner);
  for (int column = 1; column <= SheetCols - 2; ++column)
    textwin::WriteCharAt(SheetWindow, bottom, column, kSheetFrameAttribute, kDoubleHorizontal);
  textwin::WriteCharAt(SheetWindow, 0, right, kSheetFrameAttribute, kTopRightCorner);
  for (int row = 1; row <= SheetRows - 3; ++row)
    textwin::WriteCharAt(SheetWindow, row, right, kSheetFrameAttribute, kSingleVertical);
  textwin::WriteCharAt(SheetWindow, bottom, right, kSheetFrameAttribute, kBottomRightCorner);
  // With 80 columns the tag fills 71 to 77, leaving one line character before the corner. It
  // overwrites the bottom line and so comes after it.
  const int tag_column = SheetCols - 1 - static_cast<int>(kSheetTag.size()) - 1;
  textwin::WriteStringAt(SheetWindow, bottom, tag_column, kSheetFrameAttribute, kSheetTag);
}

void ShowSheetBanner(frame::MessageRef message, textwin::AttributeIndex attribute) {
  // The whole row is blanked first, or the ends of a longer earlier text would stay beside a
  // shorter one.
  BlankCells(SheetWindow, 0, SheetBannerRow(), frame::ScreenColumns);
  const std::string_view text = frame::Message(message);
  textwin::WriteStringAt(SheetWindow, SheetBannerRow(), CentreColumn(frame::ScreenColumns, text), attribute, text);
}

}  // namespace

void DrawSheet() {
  DrawColumnHeader();
  DrawRowNumbers();
  DrawFrameLines();
}

void OpenCalcScreen() {
  SetCalcAttributes();
  CreateCalcWindows();
  DrawSheet();
}

int SheetBannerRow() { return SheetRows - 1; }

void ShowCoprocessorSheetBanner() { ShowSheetBanner(26, kCoprocessorAttribute); }
void ShowEmulationSheetBanner() { ShowSheetBanner(27, kEmulationAttribute); }

}  // namespace calc
