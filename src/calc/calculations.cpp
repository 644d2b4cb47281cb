/*
 * Runs a calculation as a start routine followed by repeated steps, showing each new value and
 * timing the loop. The seven public functions differ only in the routines and the kind of row 2
 * they hand to RunBody, which keeps the numbers in a local CalcState. Results leave through
 * WorkWindow, the stopwatch and CalcAbort.
 */
#include "calc/calculations.h"

#include <string>

#include "arith/stopwatch.h"
#include "calc/calc_steps.h"
#include "calc/calc_windows.h"
#include "frame/language_file.h"
#include "platform/fpu/site.h"
#include "platform/textwin/keys.h"
#include "platform/textwin/write.h"

namespace calc {

namespace {

using StartRoutine = bool(CalcState&, OpeningRows&);
using StepRoutine = bool(CalcState&, std::string&);
using StartSite = fpu::Site<StartRoutine>;
using StepSite = fpu::Site<StepRoutine>;

// A site is called like the routine it names. StartTableFromZero serves four of the five tables,
// so they share one site.
FPU_SITE(CompoundGrowthStartSite, StartCompoundGrowth, StartRoutine);
FPU_SITE(DailyDeclineStartSite, StartDailyDecline, StartRoutine);
FPU_SITE(TableFromZeroStartSite, StartTableFromZero, StartRoutine);
FPU_SITE(TableFromOneStartSite, StartTableFromOne, StartRoutine);

FPU_SITE(CompoundGrowthStepSite, CompoundGrowthStep, StepRoutine);
FPU_SITE(DailyDeclineStepSite, DailyDeclineStep, StepRoutine);
FPU_SITE(SineStepSite, SineStep, StepRoutine);
FPU_SITE(SquareRootStepSite, SquareRootStep, StepRoutine);
FPU_SITE(ArcTangentStepSite, ArcTangentStep, StepRoutine);
FPU_SITE(DivisionStepSite, DivisionStep, StepRoutine);
FPU_SITE(MultiplicationStepSite, MultiplicationStep, StepRoutine);

constexpr int kValueColumn = 2;
constexpr frame::MessageRef kTableLabel = 65;

// Row 2 holds either the starting balance or, for the tables, a label.
enum class SecondRow { kBalance, kLabel };

// KeyWaiting is tested first so that ReadKey is called only when a key is there. A key other than
// Escape is read and dropped.
void PollForEscape() {
  if (textwin::KeyWaiting() && textwin::ReadKey() == textwin::kKeyEscape) CalcAbort = 1;
}

void RunBody(StartSite& start, StepSite& step, SecondRow second_row) {
  CalcState state;
  OpeningRows rows;
  bool steps_remain = start(state, rows);
  if (second_row == SecondRow::kLabel)
    textwin::WriteStringAt(WorkWindow, 2, kValueColumn, kPlainAttribute, frame::Message(kTableLabel));
  else
    textwin::WriteStringAt(WorkWindow, 2, kValueColumn, kPlainAttribute, rows.row2);
  textwin::WriteStringAt(WorkWindow, 3, kValueColumn, kPlainAttribute, rows.row3);

  // The opening values and rows 2 and 3 are finished by now, so they stay outside the measured
  // time; the row-4 writes and key polls fall inside it.
  StartStopwatch();
  std::string value_text;
  // CalcAbort is tested but not cleared here, so a nonzero value from before the call lets no step
  // run. When start returns false no step runs either, and row 4 is left as it was.
  while (steps_remain && CalcAbort == 0) {
    steps_remain = step(state, value_text);
    textwin::WriteStringAt(WorkWindow, 4, kValueColumn, ValueColour, value_text);
    PollForEscape();
  }
  // Reached after Escape too, so the stopwatch is stopped on either way out of the loop.
  StopStopwatch();
}

}  // namespace

void CalcCompoundGrowth() { RunBody(CompoundGrowthStartSite, CompoundGrowthStepSite, SecondRow::kBalance); }
void CalcDailyDecline() { RunBody(DailyDeclineStartSite, DailyDeclineStepSite, SecondRow::kBalance); }
void CalcSineTable() { RunBody(TableFromZeroStartSite, SineStepSite, SecondRow::kLabel); }
void CalcSquareRootTable() { RunBody(TableFromZeroStartSite, SquareRootStepSite, SecondRow::kLabel); }
void CalcArcTangentTable() { RunBody(TableFromZeroStartSite, ArcTangentStepSite, SecondRow::kLabel); }
void CalcDivisionTable() { RunBody(TableFromOneStartSite, DivisionStepSite, SecondRow::kLabel); }
void CalcMultiplicationTable() { RunBody(TableFromZeroStartSite, MultiplicationStepSite, SecondRow::kLabel); }

}  // namespace calc
