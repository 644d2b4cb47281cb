#pragma once
// The floating-point work of the seven calculations, written once over the
// arithmetic policy and compiled for both paths. A calculation starts with
// one Start routine and then runs one Step routine per step; both return the
// loop test, whether the step counter k is still below the step count N.
//
// The values carried from step to step live in IEEE storage, so the
// emulation run and the coprocessor run compute exactly the same sequence.
#include <string>

#include "platform/fpu/policy.h"

namespace calc {

struct CalcState {
  fpu::Float64 value;      // the balance B, or the argument x
  fpu::Float64 increment;  // the rate per step p, or the argument step s
  fpu::Float64 count;      // N
  fpu::Float64 done;       // the step counter k
};

// The rows written before the timed loop. The tables leave `row2` empty:
// their row 2 is a label of the language file.
struct OpeningRows {
  std::string row2;
  std::string row3;
};

template <class P> bool StartCompoundGrowth(CalcState& state, OpeningRows& rows);
template <class P> bool StartDailyDecline(CalcState& state, OpeningRows& rows);
// The tables over x from 0.0 (sine, square root, arc tangent, multiplication).
template <class P> bool StartTableFromZero(CalcState& state, OpeningRows& rows);
// The division table, over x from 1.0.
template <class P> bool StartTableFromOne(CalcState& state, OpeningRows& rows);

// One step: the new value into `state`, its row-4 text into `value_text`.
template <class P> bool CompoundGrowthStep(CalcState& state, std::string& value_text);
template <class P> bool DailyDeclineStep(CalcState& state, std::string& value_text);
template <class P> bool SineStep(CalcState& state, std::string& value_text);
template <class P> bool SquareRootStep(CalcState& state, std::string& value_text);
template <class P> bool ArcTangentStep(CalcState& state, std::string& value_text);
template <class P> bool DivisionStep(CalcState& state, std::string& value_text);
template <class P> bool MultiplicationStep(CalcState& state, std::string& value_text);

}  // namespace calc
