#pragma once
// The driver of one calculation: title, description and hint, the run under
// emulation, with a coprocessor the run on it, both times, and the prompt.
#include <string_view>

namespace calc {

inline constexpr int kCalculationCount = 7;

// Calculation n, 1 to 7 in menu order.
void RunCalculation(int n);

void ShowCalcTitle(std::string_view title);
void ShowDescription(std::string_view description);
void ShowRunHint();
void FinishCalculation();

}  // namespace calc
