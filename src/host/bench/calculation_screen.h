#pragma once
// The calculation screen as the calculation menu leaves it for a body: the
// five windows made, the sheet drawn, sheet and work window shown.

namespace bench_support {

// On a machine started with StartBenchMachine.
void BuildCalculationScreen();

}  // namespace bench_support
