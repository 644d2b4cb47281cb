#include "calc/calc_driver.h"

#include <array>
#include <string>

#include "arith/arithmetic_mode.h"
#include "calc/calc_windows.h"
#include "calc/calculations.h"
#include "calc/cell_writes.h"
#include "calc/sheet.h"
#include "calc/time_boxes.h"
#include "demoscreen/any_key.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/textwin/write.h"

namespace calc {

namespace {

// One body serves both runs; the arithmetic mode and ValueColour are set around it, not passed to
// it.
struct CalculationEntry {
  frame::MessageRef title;
  frame::MessageRef description;
  void (*body)();
};

constexpr std::array<CalculationEntry, kCalculationCount> kCalculations{{
    {25, 45, &CalcCompoundGrowth},
    {52, 46, &CalcDailyDecline},
    {53, 47, &CalcSineTable},
    {54, 48, &CalcSquareRootTable},
    {55, 49, &CalcArcTangentTable},
    {56, 50, &CalcDivisionTable},
    {57, 51, &CalcMultiplicationTable},
}};

constexpr int kHintRow = 1;
constexpr frame::MessageRef kRunHint = 23;
constexpr frame::MessageRef kReturnPrompt = 44;

}  // namespace

void ShowCalcTitle(std::string_view title) {
  textwin::WriteStringAt(WorkWindow, 0, 1, kPlainAttribute, title);
  // The rule starts one column before the title and ends one after it: a title of 10 characters
  // fills columns 1 to 10, its rule 0 to 11.
  textwin::WriteStringAt(WorkWindow, 1, 0, kPlainAttribute, std::string(title.size() + 2, '-'));
}

void ShowDescription(std::string_view description) {
  textwin::ClearWindow(DescriptionWindow);
  // Wrapping is switched on before the text is written, and the window is shown once it is filled.
  textwin::SetWordWrap(DescriptionWindow, true);
  textwin::TeletypeWrite(DescriptionWindow, description);
  textwin::ShowWindow(DescriptionWindow, false);
}

void ShowRunHint() {
  const std::string_view hint = frame::Message(kRunHint);
  const uint16_t column = static_cast<uint16_t>(CentreColumn(frame::ScreenColumns, hint) - 2);
  textwin::WriteStringAt(frame::MainWindow, kHintRow, column, kPlainAttribute, hint);
}

void FinishCalculation() {
  BlankCells(frame::MainWindow, 0, kHintRow, frame::ScreenColumns);
  BlankCells(SheetWindow, 0, SheetBannerRow(), SheetCols);
  if (CalcAbort == 0) {
    const std::string_view prompt = frame::Message(kReturnPrompt);
    textwin::WriteStringAt(SheetWindow, SheetBannerRow(), CentreColumn(frame::ScreenColumns, prompt),
                           kPlainAttribute, prompt);
    demoscreen::WaitForAnyKey();
    BlankCells(SheetWindow, 0, SheetBannerRow(), SheetCols);
  }
  textwin::HideWindow(DescriptionWindow);
  textwin::HideWindow(CoprocessorTimeBox);
  textwin::HideWindow(EmulationTimeBox);
}

void RunCalculation(int n) {
  // Guards the table index n - 1; a number outside 1 to 7 draws nothing and runs nothing.
  if (n < 1 || n > kCalculationCount) return;
  const CalculationEntry& calculation = kCalculations[static_cast<size_t>(n - 1)];
  ShowCalcTitle(frame::Message(calculation.title));
  ShowDescription(frame::Message(calculation.description));
  ShowRunHint();

  // Also puts back the sites that an earlier coprocessor run had rewritten, so this run begins
  // emulated as long as fix-up recording is still on.
  UseEmulation();
  if (CoprocessorPresent) ShowEmulationSheetBanner();
  ValueColour = kEmulationAttribute;
  // Cleared before the first body, or an Escape from the previous calculation would suppress this
  // one's times.
  CalcAbort = 0;
  calculation.body();
  if (CalcAbort == 0) ShowEmulationTime();

  if (CoprocessorPresent) {
    UseCoprocessor();
    ShowCoprocessorSheetBanner();
    ValueColour = kCoprocessorAttribute;
    calculation.body();
  }
  // Called without a coprocessor too; only a nonzero CalcAbort skips it.
  if (CalcAbort == 0) ShowCoprocessorResult(n);
  FinishCalculation();
}

void RunTimedCalculation(int n) {
  if (n < 1 || n > kCalculationCount) return;
  OpenCalcScreen();
  ShowRunWindows();
  ValueColour = ArithmeticMode == kCoprocessorMode ? kCoprocessorAttribute : kEmulationAttribute;
  CalcAbort = 0;
  kCalculations[static_cast<size_t>(n - 1)].body();
}

}  // namespace calc
