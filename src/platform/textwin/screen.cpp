// Composition of the shown windows onto the adapter's text buffer. Each
// screen cell belongs to the topmost shown window whose visible area or frame
// covers it; a cell that no window covers shows what was there before the
// first window covered it.
#include <algorithm>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/textwin/kit_state.h"

namespace textwin::internal {

namespace {
// The values index Window::frame, so they fix the order of its six characters.
enum FrameIndex { kHorizontal, kVertical, kTopLeft, kTopRight, kBottomRight, kBottomLeft };

struct Rect {
  int top, left, bottom, right;  // inclusive, clipped to the screen
  bool Empty() const { return top > bottom || left > right; }
};

// The screen area a window covers, one cell larger on each side when framed. A view of 10 columns
// at column 5 covers columns 5 to 14, or 4 to 15 with its frame.
Rect Footprint(const Window& w) {
  const int ring = w.framed ? 1 : 0;
  const Kit& kit = TheKit();
  return Rect{std::max(0, w.screen_row - ring), std::max(0, w.screen_column - ring),
              std::min(kit.screen_rows - 1, w.screen_row + w.view_rows - 1 + ring),
              std::min(kit.screen_columns - 1, w.screen_column + w.view_columns - 1 + ring)};
}

// Positions are relative to the view, so -1 and view_rows or view_columns lie on the ring. A row
// that is neither above nor below the view keeps the vertical character.
pc::TextCell FrameCell(const Window& w, int vr, int vc) {
  const bool top = vr < 0, bottom = vr >= w.view_rows;
  const bool left = vc < 0, right = vc >= w.view_columns;
  int index = kVertical;
  if (top) index = left ? kTopLeft : (right ? kTopRight : kHorizontal);
  else if (bottom) index = left ? kBottomLeft : (right ? kBottomRight : kHorizontal);
  return pc::TextCell{w.frame[index], w.frame_attribute};
}

// What window `w` shows at a screen cell of its footprint.
pc::TextCell WindowCellAt(const Window& w, int screen_row, int screen_column) {
  const int vr = screen_row - w.screen_row, vc = screen_column - w.screen_column;
  // The view may be scrolled over a larger virtual screen, so its origin is added to the offset.
  if (vr >= 0 && vr < w.view_rows && vc >= 0 && vc < w.view_columns) return w.Cell(w.view_row + vr, w.view_column + vc);
  return FrameCell(w, vr, vc);
}

int CellIndex(int row, int column) { return row * pc::kTextColumns + column; }
}  // namespace

template <class M>
void ShowWindowRow(M meter, const Window& w, int row, int first_column, int last_column) {
  if (!w.shown || row < w.view_row || row >= w.view_row + w.view_rows) return;
  const Kit& kit = TheKit();
  const int screen_row = w.screen_row + row - w.view_row;
  if (screen_row < 0 || screen_row >= kit.screen_rows) return;
  // Virtual column c shows on screen column c + shift.
  const int shift = w.screen_column - w.view_column;
  const int from = std::max({first_column, w.view_column, -shift});
  const int to = std::min({last_column, w.view_column + w.view_columns - 1, kit.screen_columns - 1 - shift});
  const pc::TextCell* source = &w.Cell(row, 0);
  const int row_start = CellIndex(screen_row, 0);
  pc::TextCell* screen = &pc::TheMachine().adapter.TextBuffer()[row_start];
  for (int column = from; column <= to;) {
    const int i = row_start + column + shift;
    const int end = std::min(kit.owner_run_end[i] - shift, to + 1);
    if (kit.owner[i] == &w) {
      std::copy(source + column, source + end, screen + column + shift);
      meter.Charge(pc::Work::kKitScreenCell, end - column);
    }
    column = end;
  }
}

template void ShowWindowRow(pc::Meter, const Window&, int, int, int);
template void ShowWindowRow(pc::NoMeter, const Window&, int, int, int);

void ShowWindowRow(const Window& w, int row, int first_column, int last_column) {
  pc::WithMeter([&](auto meter) { ShowWindowRow(meter, w, row, first_column, last_column); });
}

void ShowWindowArea(const Window& w) {
  pc::WithMeter([&](auto meter) {
    for (int row = w.view_row; row < w.view_row + w.view_rows; ++row) {
      ShowWindowRow(meter, w, row, w.view_column, w.view_column + w.view_columns - 1);
    }
  });
}

// Builds a new owner map, repairs the screen where it differs from the old one, then recomputes
// the run ends. With `relaid` null, only cells that changed owner are drawn.
void Restack(const Window* relaid) {
  Kit& kit = TheKit();
  std::array<Window*, kCellCount> owner{};
  // The stack is bottom first, so higher windows overwrite lower ones and the topmost keeps the
  // cell.
  for (Window* w : kit.stack) {
    const Rect r = Footprint(*w);
    for (int row = r.top; row <= r.bottom; ++row) {
      std::fill(owner.begin() + CellIndex(row, r.left), owner.begin() + CellIndex(row, r.right) + 1, w);
    }
  }
  pc::Adapter& adapter = pc::TheMachine().adapter;
  int moved = 0;  // cells saved from the screen and cells drawn on it
  for (int row = 0; row < kit.screen_rows; ++row) {
    for (int column = 0; column < kit.screen_columns; ++column) {
      const int i = CellIndex(row, column);
      Window* before = kit.owner[i];
      Window* after = owner[i];
      // A cell with the same owner already shows the right content, except in `relaid`, where
      // another part of the window may now fall on it.
      if (before == after && (after == nullptr || after != relaid)) continue;
      // The cell passes from uncovered to covered, so it must be saved before the write below.
      // When one window replaces another, `beneath` already holds it.
      if (before == nullptr) {
        kit.beneath[i] = adapter.Cell(row, column);
        ++moved;
      }
      adapter.Cell(row, column) = after ? WindowCellAt(*after, row, column) : kit.beneath[i];
      ++moved;
    }
  }
  pc::Charge(pc::Work::kKitScreenCell, moved);
  // Stored only now, because the loop above compares against the old owners.
  kit.owner = owner;
  for (int row = 0; row < kit.screen_rows; ++row) {
    const int start = CellIndex(row, 0);
    // Going right to left, each cell takes over the end known from its right neighbour unless the
    // owner changes. On an 80-column row with one window on columns 10 to 19, columns 20 to 79 get
    // 80, 10 to 19 get 20 and 0 to 9 get 10.
    uint8_t run_end = static_cast<uint8_t>(kit.screen_columns);
    const Window* right = owner[start + kit.screen_columns - 1];
    for (int column = kit.screen_columns - 1; column >= 0; --column) {
      const Window* here = owner[start + column];
      if (here != right) run_end = static_cast<uint8_t>(column + 1);
      kit.owner_run_end[start + column] = run_end;
      right = here;
    }
  }
}

// Puts the one hardware cursor where the current window has its own, and hides it where that
// window does not own the cell. Without a shown current window the hardware cursor stays as it is.
void UpdateHardwareCursor() {
  const Kit& kit = TheKit();
  const Window* w = kit.current;
  if (!w || !w->shown) return;
  const int vr = w->cursor_row - w->view_row, vc = w->cursor_column - w->view_column;
  const int screen_row = w->screen_row + vr, screen_column = w->screen_column + vc;
  // The owner is looked up last, because the cell index is valid only once the screen bounds have
  // been checked.
  const bool visible = w->cursor_on && vr >= 0 && vr < w->view_rows && vc >= 0 && vc < w->view_columns &&
                       screen_row >= 0 && screen_row < kit.screen_rows && screen_column >= 0 &&
                       screen_column < kit.screen_columns && kit.owner[CellIndex(screen_row, screen_column)] == w;
  // The shape is the one saved when the kit started.
  const uint8_t start = kit.saved.cursor_start_line, end = kit.saved.cursor_end_line;
  // Only changes go to the BIOS (which keeps five bits of each shape line):
  // every write moves the cursor, mostly to where it already is.
  const pc::Machine& m = pc::TheMachine();
  // A cursor about to be hidden is not moved; only its shape changes.
  if (visible && (m.cursor_row != screen_row || m.cursor_column != screen_column))
    pc::SetCursorPosition(static_cast<uint8_t>(screen_row), static_cast<uint8_t>(screen_column));
  if (m.cursor_enabled != visible || m.cursor_start_line != (start & 0x1F) || m.cursor_end_line != (end & 0x1F))
    pc::SetCursorShape(visible ? start : static_cast<uint8_t>(start | 0x20), end);
}

}  // namespace textwin::internal
