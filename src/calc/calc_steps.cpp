// Compiled once per policy by fpdemo_fp_routines, with FPU_POLICY set.
#include "calc/calc_steps.h"

#include "platform/fpu/format.h"
#include "platform/fpu/math.h"

namespace calc {

namespace {

// P selects the arithmetic. Values cross from one step to the next as Float64 in CalcState; a Real
// lives only within a call.
template <class P>
using Real = fpu::Real<P>;

// The row-4 formats, parsed at compile time: a step only formats.
constexpr fpu::ValueFormat kWholeDollars = fpu::ParseValueFormat("$%.0f");
constexpr fpu::ValueFormat kTwoDecimals = fpu::ParseValueFormat("%14.2f");
constexpr fpu::ValueFormat kThreeDecimals = fpu::ParseValueFormat("%14.3f");
constexpr fpu::ValueFormat kFourDecimals = fpu::ParseValueFormat("%14.4f");

// Both counters are floating-point values, so the loop test itself goes through P's arithmetic.
template <class P>
bool StepsRemain(const CalcState& state) {
  return Real<P>(state.done) < Real<P>(state.count);
}

// k = k + 1.0, then the loop test.
template <class P>
bool Advance(CalcState& state) {
  // The new count is stored before the test reads it. With a count of 2000, the step that raises
  // done from 1999 to 2000 returns false, so exactly 2000 steps run.
  state.done = (Real<P>(state.done) + fpu::Lit<P>(1.0)).ToFloat64();
  return StepsRemain<P>(state);
}

// A balance B changed by p = r / divisor per step, N steps.
template <class P>
bool StartBalance(CalcState& state, OpeningRows& rows, Real<P> balance, Real<P> rate, Real<P> count,
                  Real<P> divisor) {
  state.value = balance.ToFloat64();
  state.count = count.ToFloat64();
  // The per-step rate is worked out once here: 0.098 / 8760 is about 0.0000112, and 0.04 / 365
  // about 0.00011.
  state.increment = (rate / divisor).ToFloat64();
  state.done = fpu::Lit<P>(0.0).ToFloat64();
  rows.row2 = fpu::FormatValue<P>("$%.2f", state.value);
  // The rate is a fraction, so it is scaled for display: 0.098 appears as 9.8%.
  rows.row3 = fpu::FormatValue<P>("%.1f%%", (rate * fpu::Lit<P>(100.0)).ToFloat64());
  return StepsRemain<P>(state);
}

// x from `first` in N = 2000 steps of s = 5.0 / N.
template <class P>
bool StartTable(CalcState& state, OpeningRows& rows, Real<P> first) {
  state.value = first.ToFloat64();
  state.count = fpu::Lit<P>(2000.0).ToFloat64();
  // Gives a step of 0.0025, so a table from 0 computes its last value at 4.9975 and one from 1 at
  // 5.9975.
  state.increment = (fpu::Lit<P>(5.0) / Real<P>(state.count)).ToFloat64();
  state.done = fpu::Lit<P>(0.0).ToFloat64();
  // Tables have no opening amount; clearing the row keeps text from an earlier use of the
  // structure out of it.
  rows.row2.clear();
  rows.row3 = fpu::FormatValue<P>("%10.0f", state.count);
  return StepsRemain<P>(state);
}

// y = f(x) has been computed; then x = x + s, and y is shown.
template <class P>
bool TableStep(CalcState& state, std::string& value_text, Real<P> y, const fpu::ValueFormat& format) {
  const fpu::Float64 shown = y.ToFloat64();
  // The caller computed y from the old x, so moving x on here does not change the value shown, and
  // the first step shows f at the starting point.
  state.value = (Real<P>(state.value) + Real<P>(state.increment)).ToFloat64();
  fpu::FormatValue<P>(format, shown, value_text);
  return Advance<P>(state);
}

}  // namespace

template <class P>
bool StartCompoundGrowth(CalcState& state, OpeningRows& rows) {
  // The count doubles as the divisor, so the steps together apply the rate once, compounded: 2000
  // grows to about 2206.
  const Real<P> count = fpu::Lit<P>(8760.0);
  return StartBalance<P>(state, rows, fpu::Lit<P>(2000.0), fpu::Lit<P>(0.098), count, count);
}

template <class P>
bool StartDailyDecline(CalcState& state, OpeningRows& rows) {
  // Here count and divisor differ: 9125 steps at 1/365 of the rate apply it 25 times over, and
  // 10000 shrinks to about 3679.
  return StartBalance<P>(state, rows, fpu::Lit<P>(10000.0), fpu::Lit<P>(0.04), fpu::Lit<P>(9125.0),
                         fpu::Lit<P>(365.0));
}

template <class P>
bool StartTableFromZero(CalcState& state, OpeningRows& rows) {
  return StartTable<P>(state, rows, fpu::Lit<P>(0.0));
}

template <class P>
bool StartTableFromOne(CalcState& state, OpeningRows& rows) {
  return StartTable<P>(state, rows, fpu::Lit<P>(1.0));
}

template <class P>
bool CompoundGrowthStep(CalcState& state, std::string& value_text) {
  // Reads the balance once and uses it for both terms. The first step adds about 0.022 to 2000,
  // which the whole-dollar format still shows as $2000; the full value is what the next step
  // starts from.
  const Real<P> balance(state.value);
  state.value = (balance + balance * Real<P>(state.increment)).ToFloat64();
  fpu::FormatValue<P>(kWholeDollars, state.value, value_text);
  return Advance<P>(state);
}

template <class P>
bool DailyDeclineStep(CalcState& state, std::string& value_text) {
  const Real<P> balance(state.value);
  // The same step with a subtraction: the first takes about 1.10 from 10000 and shows $9999.
  state.value = (balance - balance * Real<P>(state.increment)).ToFloat64();
  fpu::FormatValue<P>(kWholeDollars, state.value, value_text);
  return Advance<P>(state);
}

template <class P>
bool SineStep(CalcState& state, std::string& value_text) {
  // The argument is evaluated from state.value before TableStep is entered, which is what lets
  // TableStep advance x; the other table steps rely on this too.
  return TableStep<P>(state, value_text, fpu::Sin(Real<P>(state.value)), kThreeDecimals);
}

template <class P>
bool SquareRootStep(CalcState& state, std::string& value_text) {
  return TableStep<P>(state, value_text, fpu::Sqrt(Real<P>(state.value)), kFourDecimals);
}

template <class P>
bool ArcTangentStep(CalcState& state, std::string& value_text) {
  return TableStep<P>(state, value_text, fpu::Atan(Real<P>(state.value)), kThreeDecimals);
}

template <class P>
bool DivisionStep(CalcState& state, std::string& value_text) {
  // At x = 1 the quotient is about 0.3183, shown as 0.32.
  return TableStep<P>(state, value_text, Real<P>(state.value) / fpu::Lit<P>(3.14159), kTwoDecimals);
}

template <class P>
bool MultiplicationStep(CalcState& state, std::string& value_text) {
  return TableStep<P>(state, value_text, Real<P>(state.value) * fpu::Lit<P>(3.14159), kTwoDecimals);
}

// The template bodies are visible only in this source, so callers elsewhere link against these
// instantiations. A new start or step function needs its own line here, or its callers will not
// link.
template bool StartCompoundGrowth<FPU_POLICY>(CalcState&, OpeningRows&);
template bool StartDailyDecline<FPU_POLICY>(CalcState&, OpeningRows&);
template bool StartTableFromZero<FPU_POLICY>(CalcState&, OpeningRows&);
template bool StartTableFromOne<FPU_POLICY>(CalcState&, OpeningRows&);
template bool CompoundGrowthStep<FPU_POLICY>(CalcState&, std::string&);
template bool DailyDeclineStep<FPU_POLICY>(CalcState&, std::string&);
template bool SineStep<FPU_POLICY>(CalcState&, std::string&);
template bool SquareRootStep<FPU_POLICY>(CalcState&, std::string&);
template bool ArcTangentStep<FPU_POLICY>(CalcState&, std::string&);
template bool DivisionStep<FPU_POLICY>(CalcState&, std::string&);
template bool MultiplicationStep<FPU_POLICY>(CalcState&, std::string&);

}  // namespace calc
