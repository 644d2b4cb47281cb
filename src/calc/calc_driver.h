#pragma once
// The driver of one calculation: title, description and hint, the run under
// emulation, with a coprocessor the run on it, both times, and the prompt.
#include <string_view>

namespace calc {

inline constexpr int kCalculationCount = 7;

// Calculation n, 1 to 7 in menu order.
void RunCalculation(int n);
// The body of calculation n alone, once, in the arithmetic mode in force,
// on the calculation screen as the menu leaves it for a run (the windows
// made, sheet and work window shown): for measuring a calculation in each
// mode. The windows are left made.
void RunTimedCalculation(int n);

void ShowCalcTitle(std::string_view title);
void ShowDescription(std::string_view description);
void ShowRunHint();
void FinishCalculation();

}  // namespace calc
