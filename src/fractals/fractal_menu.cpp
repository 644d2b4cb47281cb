/*
 * Shows the fractal submenu and runs the chosen figure, again and again until the back entry is
 * chosen. SelectFractal draws the heading, items and help from message numbers, and turns the
 * selected position into a code through FractalMenuTable; RunFractalMenu maps that code to a
 * demonstration.
 */
#include "fractals/fractal_menu.h"

#include <array>

#include "frame/language_file.h"
#include "frame/layout_columns.h"
#include "frame/main_menu.h"
#include "frame/menu_selection.h"
#include "frame/program_state.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/julia.h"
#include "fractals/tree.h"
#include "platform/textwin/window.h"
#include "platform/textwin/write.h"

namespace fractals {

namespace {
struct FractalMenuEntry {
  frame::MessageRef label;
  int code;
};

constexpr int kHilbertCode = 2, kTreeCode = 3, kDragonCode = 4, kFernCode = 5, kJuliaCode = 6, kBackCode = 99;

// The order here is both the order on the screen and the meaning of the selected position:
// position 2 is the third row and returns kDragonCode. A new entry also needs a case in
// RunFractalMenu and moves the last item row down.
constexpr std::array<FractalMenuEntry, 6> FractalMenuTable{{
    {10, kHilbertCode}, {11, kTreeCode}, {12, kDragonCode}, {13, kFernCode}, {14, kJuliaCode}, {15, kBackCode},
}};
constexpr frame::MessageRef kHeading = 16;
constexpr int kHeadingRow = 6;
constexpr int kFirstItemRow = 8;
constexpr int kHelpRow = 16;           // help rows 15 and 16, under the last item row 13
// The same row as kFirstItemRow, which counts from zero: 8 + 1 = 9.
constexpr int kSelectionFirstRow = 9;  // one-based
}  // namespace

int SelectFractal() {
  const textwin::TextWindow window = frame::MainWindow;
  textwin::ClearWindow(window);
  textwin::SetCursorVisible(window, false);
  frame::ShowTitleRow();
  textwin::WriteStringAt(window, kHeadingRow, frame::FractalHeadingColumn, frame::kMenuTextAttribute,
                         frame::Message(kHeading));
  for (size_t i = 0; i < FractalMenuTable.size(); ++i) {
    // The write takes a zero-based column, hence the 1 taken off the column that SelectFromMenu
    // gets below.
    textwin::WriteStringAt(window, kFirstItemRow + static_cast<int>(i), frame::FractalMenuColumn - 1,
                           frame::kMenuTextAttribute, frame::Message(FractalMenuTable[i].label));
  }
  frame::ShowHelpRows(kHelpRow);
  frame::ShowNoticeLine();
  const int position = frame::SelectFromMenu(frame::FractalMenuColumn, kSelectionFirstRow,
                                             static_cast<int>(FractalMenuTable.size()), 0);
  // The position is used as an index unchecked, so it must lie between 0 and 5.
  return FractalMenuTable[position].code;
}

void RunFractalMenu() {
  for (;;) {
    // Repeated on each pass, because a figure has been in graphics mode since the last one.
    textwin::HideHardwareCursor();
    switch (SelectFractal()) {
      case kHilbertCode: RunHilbertDemonstration(); break;
      case kTreeCode: RunTreeDemonstration(); break;
      case kDragonCode: RunDragonDemonstration(); break;
      case kFernCode: RunFernDemonstration(); break;
      case kJuliaCode: RunJuliaDemonstration(); break;
      case kBackCode: return;
      default: break;
    }
  }
}

}  // namespace fractals
