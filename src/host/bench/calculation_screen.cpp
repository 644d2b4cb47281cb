/*
 * Sets the attributes before creating the windows, and draws the sheet before showing it and the
 * work window.
 */
#include "host/bench/calculation_screen.h"

#include "calc/calc_windows.h"
#include "calc/sheet.h"
#include "platform/textwin/window.h"

namespace bench_support {

void BuildCalculationScreen() {
  calc::SetCalcAttributes();
  calc::CreateCalcWindows();
  calc::DrawSheet();
  textwin::ShowWindow(calc::SheetWindow, true);
  textwin::ShowWindow(calc::WorkWindow, true);
}

}  // namespace bench_support
