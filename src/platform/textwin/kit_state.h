#pragma once
// Inner state of the text-window kit: the windows, the stack of shown ones,
// which window owns each screen cell, and what lay beneath them.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pc/adapter.h"
#include "platform/pc/cost_meter.h"
#include "platform/textwin/window.h"

namespace textwin::internal {

inline constexpr int kCellCount = pc::kTextRows * pc::kTextColumns;

struct Window {
  uint32_t id = 0;
  int rows = 0, columns = 0;
  std::vector<pc::TextCell> cells;
  AttributeIndex fill_attribute = 1;
  AttributeIndex default_attribute = 1;
  // The column may be `columns` after a teletype write fills a row: the wrap
  // happens with the next character.
  int cursor_row = 0, cursor_column = 0;
  bool cursor_on = true;
  bool word_wrap = false;
  int view_rows = 0, view_columns = 0, view_row = 0, view_column = 0;
  int screen_row = 0, screen_column = 0;
  bool framed = false;
  std::array<uint8_t, 6> frame{};
  uint8_t frame_attribute = 0x07;
  bool shown = false;

  pc::TextCell& Cell(int row, int column) { return cells[static_cast<size_t>(row) * columns + column]; }
  const pc::TextCell& Cell(int row, int column) const { return cells[static_cast<size_t>(row) * columns + column]; }
  bool Contains(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }
};

struct SavedScreen {
  std::array<pc::TextCell, kCellCount> cells{};
  uint8_t cursor_row = 0, cursor_column = 0;
  uint8_t cursor_start_line = 12, cursor_end_line = 13;
  bool cursor_enabled = true;
};

// Every row one run, as when no window is shown.
constexpr std::array<uint8_t, kCellCount> OneRunPerRow() {
  std::array<uint8_t, kCellCount> ends{};
  ends.fill(pc::kTextColumns);
  return ends;
}

struct Kit {
  bool started = false;
  int screen_rows = pc::kTextRows, screen_columns = pc::kTextColumns;
  bool colour = true;
  uint32_t next_id = 1;
  std::vector<std::unique_ptr<Window>> windows;
  std::vector<Window*> stack;  // shown windows, bottom first
  Window* current = nullptr;
  std::array<Window*, kCellCount> owner{};
  // For each cell, the screen column where the run of cells of its row with
  // the same owner ends (one past its last cell): a write copies such runs
  // whole.
  std::array<uint8_t, kCellCount> owner_run_end = OneRunPerRow();
  std::array<pc::TextCell, kCellCount> beneath{};  // screen cells under the shown windows
  SavedScreen saved;
};

Kit& TheKit();
// Every operation of the kit is a far call into it. An operation that
// writes cells asks the meter once (pc::WithMeter) and charges its parts to
// the meter it got.
inline void ChargeKitCall() { pc::Charge(pc::Work::kKitCall); }
template <class M>
void ChargeKitCall(M meter) {
  meter.Charge(pc::Work::kKitCall);
}
// Starts the kit on first use: measures the screen, fills the attribute
// table and saves the screen.
void StartKit();
Window* FindWindow(TextWindow handle);

// Resolves an index (kDefaultAttribute: the window's default) to its byte;
// false for an index outside 0 to 64.
bool ResolveAttribute(const Window& window, AttributeIndex index, uint8_t& attribute);

// Screen composition.
// Copies cells [first_column, last_column] of a virtual row to the screen
// where the window shows them on top, charging the cells to `meter`.
template <class M>
void ShowWindowRow(M meter, const Window& window, int row, int first_column, int last_column);
void ShowWindowRow(const Window& window, int row, int first_column, int last_column);
void ShowWindowArea(const Window& window);
// Recomputes the owner of every screen cell from the stack and redraws the
// cells whose owner changed, and every cell of `relaid` (a shown window whose
// position, area or frame changed).
void Restack(const Window* relaid);
// Moves the whole virtual screen by `lines`, freed lines blank, and shows it.
void ScrollRows(Window& window, int lines, bool up);
void UpdateHardwareCursor();

}  // namespace textwin::internal
