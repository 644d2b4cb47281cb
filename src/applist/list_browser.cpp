/*
 * Shows a window-sized part of LineTable and moves a highlighted row through it, one key at a
 * time. The selected line is ListTop + ListRow, and the key handlers change these two while they
 * scroll or redraw the window to match. BrowseList colours the row, waits for a key, takes the
 * colour off and lets Act move, until Escape.
 */
#include "applist/list_browser.h"

#include "applist/list_file.h"
#include "applist/list_windows.h"
#include "platform/textwin/keys.h"
#include "platform/textwin/write.h"

namespace applist {

int ListTop = 0;
int ListRow = 0;
int ListMaxTop = 0;

namespace {
bool IsBrowseKey(textwin::KeyCode code) {
  switch (code) {
    case textwin::kKeyHome:
    case textwin::kKeyEnd:
    case textwin::kKeyUp:
    case textwin::kKeyDown:
    case textwin::kKeyPgUp:
    case textwin::kKeyPgDn:
    case textwin::kKeyCtrlHome:
    case textwin::kKeyCtrlEnd: return true;
    default: return false;
  }
}

bool LinesFillWindow() { return LineCount > ListHeight; }

// The last row that holds a line: 40 lines in 16 rows give row 15, 10 lines give row 9.
int LastRow() { return LinesFillWindow() ? ListHeight - 1 : LineCount - 1; }

void LineUp() {
  if (ListRow > 0) {
    --ListRow;
  } else if (ListTop > 0) {
    textwin::ScrollWindowDown(ListWindow, 1);
    --ListTop;
    WriteLine(ListTop, 0);
  }
}

void LineDown() {
  if (ListRow < ListHeight - 1) {
    // In a partly filled window the highlight stops at the last line instead of entering blank
    // rows.
    if (LinesFillWindow() || ListRow < LineCount - 1) ++ListRow;
  } else if (ListTop < ListMaxTop) {
    textwin::ScrollWindowUp(ListWindow, 1);
    ++ListTop;
    // Scrolling moves the lines already drawn, so only the bottom row needs writing.
    WriteLine(ListTop + ListHeight - 1, ListHeight - 1);
  }
}

void PageUp() {
  if (ListTop <= 0) return;
  ListTop = ListTop > ListHeight ? ListTop - ListHeight : 0;
  ShowPage(ListTop);
  ListRow = 0;
}

void PageDown() {
  if (ListTop >= ListMaxTop) return;
  // The last step is shortened to end at ListMaxTop: with 40 lines and 16 rows, ListTop goes 0,
  // 16, 24.
  ListTop = ListMaxTop - ListTop > ListHeight ? ListTop + ListHeight : ListMaxTop;
  ShowPage(ListTop);
  ListRow = 0;
}

void FirstPage() {
  if (ListTop != 0) {
    ShowPage(0);
    ListTop = 0;
  }
  ListRow = 0;
}

void LastPage() {
  // ListMaxTop is negative for a short list and must not reach ListTop.
  if (ListTop != ListMaxTop && LinesFillWindow()) {
    ShowPage(ListMaxTop);
    ListTop = ListMaxTop;
  }
  ListRow = LastRow();
}

void Act(textwin::KeyCode code) {
  switch (code) {
    case textwin::kKeyHome: ListRow = 0; break;
    case textwin::kKeyEnd: ListRow = LastRow(); break;
    case textwin::kKeyUp: LineUp(); break;
    case textwin::kKeyDown: LineDown(); break;
    case textwin::kKeyPgUp: PageUp(); break;
    case textwin::kKeyPgDn: PageDown(); break;
    case textwin::kKeyCtrlHome: FirstPage(); break;
    default: LastPage(); break;  // Ctrl+End
  }
}
}  // namespace

void WriteLine(int line, int row) {
  textwin::PlaceCursor(ListWindow, row, 0);
  textwin::WriteStringAtCursor(ListWindow, textwin::kDefaultAttribute, LineTable[line]);
}

void ShowPage(int first) {
  textwin::ClearWindow(ListWindow);
  for (int row = 0; row < ListHeight && first + row < LineCount; ++row) WriteLine(first + row, row);
}

void SetRowColour(int row, int attribute) {
  for (int column = 0; column < ListWidth; ++column) textwin::SetCellAttribute(ListWindow, row, column, attribute);
}

void BrowseList() {
  ShowPage(0);
  textwin::SetCursorVisible(ListWindow, false);
  ListMaxTop = LineCount - ListHeight;
  ListTop = 0;
  ListRow = 0;
  for (;;) {
    SetRowColour(ListRow, kListHighlightAttribute);
    textwin::PlaceCursor(ListWindow, ListRow, 0);
    const textwin::KeyCode code = textwin::ReadKey();
    if (code == textwin::kKeyEscape) return;
    // Act takes any unlisted code as Ctrl+End, so other keys are dropped here.
    if (!IsBrowseKey(code)) continue;
    // Must come before Act, while ListRow still names the highlighted row.
    SetRowColour(ListRow, kListTextAttribute);
    Act(code);
  }
}

}  // namespace applist
