// The floating-point work of the seven calculations: the same bits under both
// policies at every step, the step counts, and the texts against the C
// library's printf of an independent computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "calc/calc_steps.h"

namespace {

using calc::CalcState;
using calc::OpeningRows;

// P appears in no member. It makes the native and the emulated pairs different types, so the
// compiler rejects a pair put in the wrong place.
template <class P>
struct Routines {
  bool (*start)(CalcState&, OpeningRows&);
  // Returns whether another step follows, so the last step returns false although it still
  // delivers a value.
  bool (*step)(CalcState&, std::string&);
};

// `texts` and `states` grow together: index k in both belongs to step k + 1.
struct StepRun {
  OpeningRows rows;
  std::vector<std::string> texts;
  std::vector<CalcState> states;
};

template <class P>
StepRun RunAll(Routines<P> routines) {
  StepRun run;
  CalcState state;
  bool more = routines.start(state, run.rows);
  std::string text;
  // The result is stored after the step and before its return value is tested, which keeps the
  // final value in the list. If `start` returned false, both lists would stay empty.
  while (more) {
    more = routines.step(state, text);
    run.texts.push_back(text);
    run.states.push_back(state);
  }
  return run;
}

// The value each step shows, computed in long double as the x87 does and
// rounded to double where the calculation stores it.
using Reference = std::vector<double>;

// `sign` is 1 for growth and -1 for decline. The rate per step is rounded to double once, before
// the loop, and that rounded value is used in every step.
Reference Balances(double balance, long double rate, long double divisor, int steps, int sign) {
  const double per_step = static_cast<double>(rate / divisor);
  Reference shown;
  for (int k = 0; k < steps; ++k) {
    // Product and sum are formed in long double and rounded once by the outer cast. The balance is
    // recorded after the change, so the first entry already includes one step: 2000 becomes about
    // 2000.02, which prints as $2000.
    balance = static_cast<double>(balance + sign * (static_cast<long double>(balance) * per_step));
    shown.push_back(balance);
  }
  return shown;
}

// Records f(x) before x moves on, so the first entry belongs to the start value and the last to
// 1999 steps later: from 0 that is about 4.9975, whose sine prints as -0.960.
template <class F>
Reference Table(double x, F f) {
  const double step = static_cast<double>(5.0L / 2000.0L);
  Reference shown;
  for (int k = 0; k < 2000; ++k) {
    shown.push_back(f(x));
    // The argument is summed step by step and rounded each time. Computing it as k * step would
    // round differently and could change a shown digit.
    x = static_cast<double>(static_cast<long double>(x) + step);
  }
  return shown;
}

std::string Printf(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Holds both policies of one calculation beside a reference that uses neither. `reference` is a
// plain function pointer, so the lambdas in the table must not capture anything; the values are
// computed when a test calls it.
struct StepCase {
  const char* name;
  Routines<fpu::Native> native;
  Routines<fpu::Emulated> emulated;
  const char* row2;
  const char* row3;
  const char* format;
  Reference (*reference)();
  const char* first;
  const char* last;
};

// `row2` is empty for the five tables because their label is a message of the language file and
// not a result of `start`. The formats must agree with the texts in width and decimals, since
// whole strings are compared.
const StepCase kStepCases[] = {
    {"CompoundGrowth",
     {&calc::StartCompoundGrowth<fpu::Native>, &calc::CompoundGrowthStep<fpu::Native>},
     {&calc::StartCompoundGrowth<fpu::Emulated>, &calc::CompoundGrowthStep<fpu::Emulated>},
     "$2000.00", "9.8%", "$%.0f", [] { return Balances(2000.0, 0.098L, 8760.0L, 8760, 1); }, "$2000", "$2206"},
    {"DailyDecline",
     {&calc::StartDailyDecline<fpu::Native>, &calc::DailyDeclineStep<fpu::Native>},
     {&calc::StartDailyDecline<fpu::Emulated>, &calc::DailyDeclineStep<fpu::Emulated>},
     "$10000.00", "4.0%", "$%.0f", [] { return Balances(10000.0, 0.04L, 365.0L, 9125, -1); }, "$9999", "$3679"},
    {"SineTable",
     {&calc::StartTableFromZero<fpu::Native>, &calc::SineStep<fpu::Native>},
     {&calc::StartTableFromZero<fpu::Emulated>, &calc::SineStep<fpu::Emulated>},
     "", "      2000", "%14.3f", [] { return Table(0.0, [](double x) { return std::sin(x); }); },
     "         0.000", "        -0.960"},
    {"SquareRootTable",
     {&calc::StartTableFromZero<fpu::Native>, &calc::SquareRootStep<fpu::Native>},
     {&calc::StartTableFromZero<fpu::Emulated>, &calc::SquareRootStep<fpu::Emulated>},
     "", "      2000", "%14.4f", [] { return Table(0.0, [](double x) { return std::sqrt(x); }); },
     "        0.0000", "        2.2355"},
    {"ArcTangentTable",
     {&calc::StartTableFromZero<fpu::Native>, &calc::ArcTangentStep<fpu::Native>},
     {&calc::StartTableFromZero<fpu::Emulated>, &calc::ArcTangentStep<fpu::Emulated>},
     "", "      2000", "%14.3f", [] { return Table(0.0, [](double x) { return std::atan(x); }); },
     "         0.000", "         1.373"},
    {"DivisionTable",
     {&calc::StartTableFromOne<fpu::Native>, &calc::DivisionStep<fpu::Native>},
     {&calc::StartTableFromOne<fpu::Emulated>, &calc::DivisionStep<fpu::Emulated>},
     "", "      2000", "%14.2f",
     [] { return Table(1.0, [](double x) { return static_cast<double>(x / static_cast<long double>(3.14159)); }); }, "          0.32",
     "          1.91"},
    {"MultiplicationTable",
     {&calc::StartTableFromZero<fpu::Native>, &calc::MultiplicationStep<fpu::Native>},
     {&calc::StartTableFromZero<fpu::Emulated>, &calc::MultiplicationStep<fpu::Emulated>},
     "", "      2000", "%14.2f",
     [] { return Table(0.0, [](double x) { return static_cast<double>(x * static_cast<long double>(3.14159)); }); }, "          0.00",
     "         15.70"},
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class CalcSteps : public testing::TestWithParam<StepCase> {};

TEST_P(CalcSteps, BothPoliciesGiveTheSameBitsAtEveryStep) {
  const StepCase& c = GetParam();
  const StepRun native = RunAll(c.native);
  const StepRun emulated = RunAll(c.emulated);
  EXPECT_EQ(native.rows.row2, emulated.rows.row2);
  EXPECT_EQ(native.rows.row3, emulated.rows.row3);
  // The loop indexes both runs with one counter, so different lengths must end the test here.
  ASSERT_EQ(native.states.size(), emulated.states.size());
  for (size_t k = 0; k < native.states.size(); ++k) {
    // Compared without tolerance. The test stops at the first difference, because later steps
    // build on this value and would only repeat the failure.
    ASSERT_EQ(native.states[k].value, emulated.states[k].value) << "step " << k + 1;
    ASSERT_EQ(native.states[k].done, emulated.states[k].done) << "step " << k + 1;
    ASSERT_EQ(native.texts[k], emulated.texts[k]) << "step " << k + 1;
  }
}

TEST_P(CalcSteps, ShowsTheOpeningRowsAndTheFirstAndLastValues) {
  const StepCase& c = GetParam();
  const StepRun run = RunAll(c.emulated);
  EXPECT_EQ(run.rows.row2, c.row2);
  EXPECT_EQ(run.rows.row3, c.row3);
  // Checks the step count against the reference. As the reference has at least 2000 entries, it
  // also ensures that front and back exist.
  ASSERT_EQ(run.texts.size(), c.reference().size());
  EXPECT_EQ(run.texts.front(), c.first);
  EXPECT_EQ(run.texts.back(), c.last);
}

TEST_P(CalcSteps, EveryValueReadsAsPrintfOfTheLongDoubleComputation) {
  const StepCase& c = GetParam();
  // Only the native run is compared here; the emulated one is covered through the equality test
  // above.
  const StepRun run = RunAll(c.native);
  const Reference reference = c.reference();
  ASSERT_EQ(run.texts.size(), reference.size());
  for (size_t k = 0; k < reference.size(); ++k)
    ASSERT_EQ(run.texts[k], Printf(c.format, reference[k])) << "step " << k + 1;
}

// The case names become part of the test names, so they must be unique and contain no blanks.
INSTANTIATE_TEST_SUITE_P(Calc, CalcSteps, testing::ValuesIn(kStepCases),
                         [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

}  // namespace
