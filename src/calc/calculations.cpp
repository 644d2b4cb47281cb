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

using StartSite = fpu::Site<bool(CalcState&, OpeningRows&)>;
using StepSite = fpu::Site<bool(CalcState&, std::string&)>;

FPU_SITE(CompoundGrowthStartSite, StartCompoundGrowth, bool(CalcState&, OpeningRows&));
FPU_SITE(DailyDeclineStartSite, StartDailyDecline, bool(CalcState&, OpeningRows&));
FPU_SITE(TableFromZeroStartSite, StartTableFromZero, bool(CalcState&, OpeningRows&));
FPU_SITE(TableFromOneStartSite, StartTableFromOne, bool(CalcState&, OpeningRows&));

FPU_SITE(CompoundGrowthStepSite, CompoundGrowthStep, bool(CalcState&, std::string&));
FPU_SITE(DailyDeclineStepSite, DailyDeclineStep, bool(CalcState&, std::string&));
FPU_SITE(SineStepSite, SineStep, bool(CalcState&, std::string&));
FPU_SITE(SquareRootStepSite, SquareRootStep, bool(CalcState&, std::string&));
FPU_SITE(ArcTangentStepSite, ArcTangentStep, bool(CalcState&, std::string&));
FPU_SITE(DivisionStepSite, DivisionStep, bool(CalcState&, std::string&));
FPU_SITE(MultiplicationStepSite, MultiplicationStep, bool(CalcState&, std::string&));

constexpr int kValueColumn = 2;
constexpr frame::MessageRef kTableLabel = 65;

// Row 2 holds either the starting balance or, for the tables, a label.
enum class SecondRow { kBalance, kLabel };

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

  StartStopwatch();
  std::string value_text;
  while (steps_remain && CalcAbort == 0) {
    steps_remain = step(state, value_text);
    textwin::WriteStringAt(WorkWindow, 4, kValueColumn, ValueColour, value_text);
    PollForEscape();
  }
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
