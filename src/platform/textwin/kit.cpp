/*
 * Holds the single Kit object behind the text windows and begins and ends its use. StartKit does
 * its work once, measuring the screen and saving its cells and cursor. CloseDown puts these back,
 * resets the kit and ends the program. ResetKit replaces the whole object, so Window pointers
 * obtained earlier must not be used after it.
 */
#include "platform/textwin/kit.h"

#include <algorithm>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/program_exit.h"
#include "platform/textwin/attribute_table.h"
#include "platform/textwin/kit_state.h"

namespace textwin {

namespace internal {

namespace {
Kit g_kit;

constexpr uint8_t kMonochromeMode = 0x07;
constexpr uint16_t kEquipmentVideoBits = 0x0030;
constexpr uint16_t kEquipmentMonochrome = 0x0030;

// Colour needs both signs: a video mode other than 7, and equipment bits that do not say
// monochrome.
bool MeasureColour() {
  const pc::Machine& m = pc::TheMachine();
  return m.adapter.video_mode != kMonochromeMode && (m.equipment_word & kEquipmentVideoBits) != kEquipmentMonochrome;
}
}  // namespace

Kit& TheKit() { return g_kit; }

void StartKit() {
  // Later calls must stop here, because saving again would replace the original screen with one
  // that already shows windows.
  if (g_kit.started) return;
  pc::Machine& m = pc::TheMachine();
  g_kit.started = true;
  g_kit.screen_rows = pc::kTextRows;
  g_kit.screen_columns = pc::kTextColumns;
  g_kit.colour = MeasureColour();
  FillAttributeTable(g_kit.colour);
  g_kit.owner.fill(nullptr);
  g_kit.owner_run_end = OneRunPerRow();
  pc::Charge(pc::Work::kKitScreenCell, kCellCount);
  SavedScreen& saved = g_kit.saved;
  std::copy(m.adapter.TextBuffer().begin(), m.adapter.TextBuffer().end(), saved.cells.begin());
  saved.cursor_row = m.cursor_row;
  saved.cursor_column = m.cursor_column;
  saved.cursor_start_line = m.cursor_start_line;
  saved.cursor_end_line = m.cursor_end_line;
  saved.cursor_enabled = m.cursor_enabled;
}

// Null for id 0 or an id no window has. The window stays owned by the kit's list, so the pointer
// lasts only as long as its entry there.
Window* FindWindow(TextWindow handle) {
  if (handle.id == 0) return nullptr;
  for (const auto& window : g_kit.windows) {
    if (window->id == handle.id) return window.get();
  }
  return nullptr;
}

}  // namespace internal

using internal::TheKit;

int ScreenRows() { return TheKit().screen_rows; }
int ScreenColumns() { return TheKit().screen_columns; }
// Before the start `colour` is only a default, so the machine is measured instead.
bool ScreenIsColour() { return TheKit().started ? TheKit().colour : internal::MeasureColour(); }

void CloseDown(int status) {
  internal::ChargeKitCall();
  internal::Kit& kit = TheKit();
  // Without a start nothing was saved, and restoring would write default cells over the screen.
  if (kit.started) {
    pc::Charge(pc::Work::kKitScreenCell, internal::kCellCount);
    pc::Machine& m = pc::TheMachine();
    const internal::SavedScreen& saved = kit.saved;
    std::copy(saved.cells.begin(), saved.cells.end(), m.adapter.TextBuffer().begin());
    pc::SetCursorPosition(saved.cursor_row, saved.cursor_column);
    // Bit 20h of the start line hides the cursor, so one that was hidden at the start is hidden
    // again.
    pc::SetCursorShape(static_cast<uint8_t>(saved.cursor_start_line | (saved.cursor_enabled ? 0 : 0x20)),
                       saved.cursor_end_line);
  }
  // Comes after the restore, since `saved` refers into the kit, and before ExitProgram, which does
  // not return.
  ResetKit();
  runtime::ExitProgram(status);
}

void ResetKit() { internal::g_kit = internal::Kit{}; }

}  // namespace textwin
