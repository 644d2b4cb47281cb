/*
 * Runs a vertical menu: paint the bar, wait for a menu key, repaint the row as plain text, then
 * move or return. Two counters stay in step, the one-based screen row and the index to return, so
 * a move must change both. The highlight is already gone when the chosen index is returned.
 */
#include "frame/menu_selection.h"

#include <cstdint>

#include "frame/program_state.h"
#include "platform/textwin/write.h"

namespace frame {

namespace {
constexpr int kBarWidth = 50;
constexpr uint8_t kMarker = 0x10;
constexpr uint8_t kBlank = ' ';

// Marker (or blank) at the start of the bar, and the bar's 50 cells in `attribute`.
void PaintBar(int row, int column, uint8_t marker, int attribute) {
  textwin::PlaceCursor(MainWindow, row, column);
  textwin::WriteCharAtCursor(MainWindow, attribute, marker);
  for (int cell = 0; cell < kBarWidth; ++cell) textwin::SetCellAttribute(MainWindow, row, column + cell, attribute);
}
}  // namespace

// ReadMenuKey drops every other key, so SelectFromMenu can take its default case as Enter; a key
// added here needs a case there.
bool IsMenuKey(textwin::KeyCode code) {
  switch (code) {
    case textwin::kKeyEnter:
    case textwin::kKeyHome:
    case textwin::kKeyEnd:
    case textwin::kKeyUp:
    case textwin::kKeyDown: return true;
    default: return false;
  }
}

textwin::KeyCode ReadMenuKey() {
  textwin::KeyCode code = textwin::ReadKey();
  while (!IsMenuKey(code)) code = textwin::ReadKey();
  return code;
}

int SelectFromMenu(int column, int first_row, int count, int start) {
  // With first_row 9, count 5 and start 0 the rows run from 9 to 13, and Up on row 9 wraps to row
  // 13 and index 4.
  const int last_row = first_row + count - 1;
  int row = first_row;
  int index = start;
  for (;;) {
    textwin::SetCursorVisible(MainWindow, false);
    // Painting takes zero-based cells: row 9 becomes 8, and column - 3 puts the marker two cells
    // left of the item text.
    PaintBar(row - 1, column - 3, kMarker, kHighlightAttribute);
    const textwin::KeyCode code = ReadMenuKey();
    PaintBar(row - 1, column - 3, kBlank, kMenuTextAttribute);
    switch (code) {
      case textwin::kKeyHome:
        row = first_row;
        index = start;
        break;
      case textwin::kKeyEnd:
        row = last_row;
        index = count - 1;
        break;
      case textwin::kKeyUp:
        if (row > first_row) {
          --row;
          --index;
        } else {
          row = last_row;
          index = count - 1;
        }
        break;
      case textwin::kKeyDown:
        if (row < last_row) {
          ++row;
          ++index;
        } else {
          row = first_row;
          index = start;
        }
        break;
      default: return index;  // Enter
    }
  }
}

}  // namespace frame
