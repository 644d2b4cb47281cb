#include "calc/calc_menu.h"

#include <array>

#include "calc/calc_driver.h"
#include "calc/calc_windows.h"
#include "calc/sheet.h"
#include "frame/language_file.h"
#include "frame/layout_columns.h"
#include "frame/main_menu.h"
#include "frame/menu_selection.h"
#include "frame/message_lists.h"
#include "frame/program_state.h"
#include "platform/runtime/console.h"
#include "platform/textwin/write.h"

namespace calc {

namespace {

// The code and the calculation number differ from the fourth entry on: code 6 is calculation 4.
struct CalcMenuEntry {
  frame::MessageRef label;
  int16_t code;
  int calculation;  // 1 to 7; 0 for the exit entry
};

constexpr int16_t kLeaveCode = 99;

// Screen order; the codes are what the selection returns and the dispatch
// tests, not positions.
constexpr std::array<CalcMenuEntry, 8> CalcMenuTable{{
    {32, 1, 1}, {33, 2, 2}, {36, 3, 3}, {37, 6, 4}, {38, 7, 5}, {40, 9, 6}, {41, 10, 7}, {42, kLeaveCode, 0},
}};

// The menu column is computed from the frame's list of the same labels.
consteval bool LabelsMatchLayoutList() {
  if (CalcMenuTable.size() != frame::kCalculationLabels.size()) return false;
  for (size_t i = 0; i < CalcMenuTable.size(); ++i)
    if (CalcMenuTable[i].label != frame::kCalculationLabels[i]) return false;
  return true;
}
// Stops the build when a label is added, removed or moved in one list but not in the other.
static_assert(LabelsMatchLayoutList());

constexpr int kHeadingRow = 6;
constexpr frame::MessageRef kHeading = 43;
constexpr int kFirstItemRow = 9;  // one-based

// Calculation 1 to 7 of a code, 0 for none.
int CalculationOfCode(int16_t code) {
  for (const CalcMenuEntry& entry : CalcMenuTable)
    if (entry.code == code) return entry.calculation;
  return 0;
}

}  // namespace

int16_t SelectCalculation() {
  frame::ShowTitleRow();
  textwin::WriteStringAt(frame::MainWindow, kHeadingRow, frame::CalcHeadingColumn, frame::kMenuTextAttribute,
                         frame::Message(kHeading));
  // Rows are counted from one here and lowered by one for writing: eight entries take rows 9 to
  // 16, and the help rows are asked for at 18.
  int row = kFirstItemRow;
  for (const CalcMenuEntry& entry : CalcMenuTable) {
    textwin::WriteStringAt(frame::MainWindow, row - 1, frame::CalcMenuColumn - 1, frame::kMenuTextAttribute,
                           frame::Message(entry.label));
    ++row;
  }
  frame::ShowHelpRows(row + 1);
  frame::ShowNoticeLine();
  const int position =
      frame::SelectFromMenu(frame::CalcMenuColumn, kFirstItemRow, static_cast<int>(CalcMenuTable.size()), 0);
  // The position counts from zero in table order, so position 3 yields code 6.
  return CalcMenuTable[static_cast<size_t>(position)].code;
}

void RunCalculationMenu() {
  OpenCalcScreen();
  for (;;) {
    textwin::HideWindow(SheetWindow);
    textwin::HideWindow(WorkWindow);
    textwin::ClearWindow(frame::MainWindow);
    const int16_t code = SelectCalculation();
    textwin::ClearWindow(WorkWindow);
    if (code == kLeaveCode) {
      runtime::ClearScreen();
      break;
    }
    ShowRunWindows();
    const int calculation = CalculationOfCode(code);
    if (calculation != 0) RunCalculation(calculation);
  }
  DeleteCalcWindows();
}

}  // namespace calc
