/*
 * Creates, places, stacks and deletes windows. The kit's list owns the windows, while its stack
 * and its current window are plain pointers into that list, so a window must leave both before it
 * is freed. Operations look the handle up first and change nothing when it finds no window.
 * Changes to the place, visible area or frame of a hidden window are only recorded; for a shown
 * one they also restack the screen and update the hardware cursor.
 */
#include "platform/textwin/window.h"

#include <algorithm>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/textwin/kit_state.h"

namespace textwin {

using internal::FindWindow;
using internal::TheKit;
using internal::Window;

namespace {
// Far more than the screen can show, small enough that cell counts and
// positions never overflow.
constexpr int kMaxWindowSide = 4096;

// Does nothing for a window that is not in the stack, which ShowWindow relies on for windows not
// yet shown.
void RemoveFromStack(Window& w) {
  auto& stack = TheKit().stack;
  stack.erase(std::remove(stack.begin(), stack.end(), &w), stack.end());
}

void Relayout(const Window& w) {
  if (!w.shown) return;
  internal::Restack(&w);
  internal::UpdateHardwareCursor();
}

// The window leaves the stack before Restack runs, so that the stack holds only what stays shown.
// kit.current is not touched: a hidden window can remain current.
void Hide(Window& w) {
  RemoveFromStack(w);
  w.shown = false;
  internal::Restack(nullptr);
  internal::UpdateHardwareCursor();
}
}  // namespace

TextWindow CreateWindow(int rows, int columns, AttributeIndex attribute, bool make_current) {
  internal::ChargeKitCall();
  if (rows < 1 || columns < 1 || rows > kMaxWindowSide || columns > kMaxWindowSide) return kNoWindow;
  if (attribute < 1 || attribute > kAttributeCount) return kNoWindow;
  // Started only after the arguments are accepted, so a refused call does not start the kit, and
  // before the screen size and the attribute table are used below.
  internal::StartKit();
  internal::Kit& kit = TheKit();
  auto w = std::make_unique<Window>();
  w->id = kit.next_id++;
  w->rows = rows;
  w->columns = columns;
  w->fill_attribute = w->default_attribute = attribute;
  // The cast makes the product a size_t; the largest window has 4096 x 4096 = 16777216 cells.
  w->cells.assign(static_cast<size_t>(rows) * columns, pc::TextCell{' ', AttributeEntry(attribute)});
  pc::Charge(pc::Work::kKitCellCopy, int64_t{rows} * columns);
  w->view_rows = std::min(rows, kit.screen_rows);
  w->view_columns = std::min(columns, kit.screen_columns);
  const TextWindow handle{w->id};
  // Taken before the move below empties w; the window itself stays where it is on the heap, so the
  // pointer remains good.
  if (make_current) kit.current = w.get();
  kit.windows.push_back(std::move(w));
  return handle;
}

void DeleteWindow(TextWindow window, TextWindow make_current) {
  internal::ChargeKitCall();
  internal::Kit& kit = TheKit();
  Window* w = FindWindow(window);
  if (!w) return;
  // Hiding needs the window alive, so it comes before the erase, as does clearing the current
  // pointer.
  if (w->shown) Hide(*w);
  if (kit.current == w) kit.current = nullptr;
  kit.windows.erase(std::find_if(kit.windows.begin(), kit.windows.end(),
                                 [w](const std::unique_ptr<Window>& p) { return p.get() == w; }));
  // Looked up after the erase: naming the deleted window itself finds nothing. If no window is
  // found, a different window that was current stays current.
  if (Window* next = FindWindow(make_current)) kit.current = next;
  internal::UpdateHardwareCursor();
}

void SetVisibleArea(TextWindow window, int rows, int columns, int first_row, int first_column) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w) return;
  const internal::Kit& kit = TheKit();
  if (rows < 1 || columns < 1 || rows > kit.screen_rows || columns > kit.screen_columns) return;
  // Subtracting avoids adding two large arguments. A 25-row window showing 10 rows accepts first
  // rows 0 to 15; if more rows are asked for than it has, the difference is negative and any first
  // row is refused.
  if (first_row < 0 || first_column < 0 || first_row > w->rows - rows || first_column > w->columns - columns) return;
  w->view_rows = rows;
  w->view_columns = columns;
  w->view_row = first_row;
  w->view_column = first_column;
  Relayout(*w);
}

void PlaceWindow(TextWindow window, int screen_row, int screen_column) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w) return;
  const internal::Kit& kit = TheKit();
  // Only the top-left cell has to be on the screen; the rest of the area may reach past the edges.
  if (screen_row < 0 || screen_row >= kit.screen_rows || screen_column < 0 || screen_column >= kit.screen_columns) return;
  w->screen_row = screen_row;
  w->screen_column = screen_column;
  Relayout(*w);
}

void SetFrame(TextWindow window, AttributeIndex attribute, FrameCharacters frame) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  // The frame keeps the attribute byte found now, so a later change to the table entry does not
  // recolour it. A refused index leaves the old frame as it was.
  if (!w || !internal::ResolveAttribute(*w, attribute, w->frame_attribute)) return;
  std::copy(frame.begin(), frame.end(), w->frame.begin());
  w->framed = true;
  Relayout(*w);
}

void SetDefaultAttribute(TextWindow window, AttributeIndex attribute) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (w && attribute >= 1 && attribute <= kAttributeCount) w->default_attribute = attribute;
}

void ShowWindow(TextWindow window, bool make_current) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w) return;
  // Removing first moves a window already shown to the top instead of entering it twice.
  RemoveFromStack(*w);
  TheKit().stack.push_back(w);
  w->shown = true;
  if (make_current) TheKit().current = w;
  internal::Restack(nullptr);
  internal::UpdateHardwareCursor();
}

void HideWindow(TextWindow window) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (w && w->shown) Hide(*w);
}

void ClearWindow(TextWindow window) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w) return;
  // The table entry is read at each clearing, so the blanks take its present value, not the one
  // from the window's creation.
  std::fill(w->cells.begin(), w->cells.end(), pc::TextCell{' ', AttributeEntry(w->fill_attribute)});
  pc::Charge(pc::Work::kKitCellCopy, static_cast<int64_t>(w->cells.size()));
  w->cursor_row = w->cursor_column = 0;
  internal::ShowWindowArea(*w);
  internal::UpdateHardwareCursor();
}

TextWindow CurrentWindow() {
  const Window* w = TheKit().current;
  return w ? TextWindow{w->id} : kNoWindow;
}

void SetCursorVisible(TextWindow window, bool on) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w) return;
  w->cursor_on = on;
  internal::UpdateHardwareCursor();
}

void HideHardwareCursor() {
  internal::ChargeKitCall();
  const pc::Machine& m = pc::TheMachine();
  // Bit 5 of the start line turns the text cursor off; the start and end lines themselves are
  // kept.
  pc::SetCursorShape(static_cast<uint8_t>(m.cursor_start_line | 0x20), m.cursor_end_line);
}

void PlaceCursor(TextWindow window, int row, int column) {
  internal::ChargeKitCall();
  Window* w = FindWindow(window);
  if (!w || !w->Contains(row, column)) return;
  w->cursor_row = row;
  w->cursor_column = column;
  internal::UpdateHardwareCursor();
}

}  // namespace textwin
