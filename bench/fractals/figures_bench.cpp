// Each figure demonstration as the program times it: the stopwatch's exact
// duration of one complete drawing on a fresh PC, on the coprocessor and
// under emulation.
//   fractals_bench --benchmark_filter=Figure
#include <benchmark/benchmark.h>

#include <string>

#include "host/bench/timed_demonstrations.h"

namespace {

using bench_support::Arithmetic;

enum Mode { kOnCoprocessor, kEmulated };

void BM_Figure(benchmark::State& state, const bench_support::Demonstration* figure) {
  const Arithmetic arithmetic = state.range(0) == kEmulated ? Arithmetic::kEmulation : Arithmetic::kCoprocessor;
  for (auto _ : state) state.SetIterationTime(static_cast<double>(TimeDemonstration(*figure, arithmetic, true)) * 1e-9);
  state.SetLabel(arithmetic == Arithmetic::kEmulation ? "emulation" : "coprocessor");
}

[[maybe_unused]] const bool registered = [] {
  for (const bench_support::Demonstration& figure : bench_support::Figures()) {
    const std::string name = "BM_Figure/" + std::string(figure.name);
    benchmark::RegisterBenchmark(name.c_str(), BM_Figure, &figure)
        ->Arg(kOnCoprocessor)
        ->Arg(kEmulated)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
