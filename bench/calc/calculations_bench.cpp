// The seven calculation bodies as the driver runs them: every step with its
// formatted write into the work window and its key poll. Each benchmark runs
// one calculation under emulation and then on the coprocessor, each on a
// fresh PC, and reports the stopwatch's exact duration of both runs and
// their ratio.
#include <benchmark/benchmark.h>

#include <string>

#include "host/bench/timed_demonstrations.h"

namespace {

using bench_support::Arithmetic;

void BM_Calculation(benchmark::State& state, const bench_support::Demonstration* calculation) {
  double emulated_ns = 0, native_ns = 0;
  for (auto _ : state) {
    const auto emulated = TimeDemonstration(*calculation, Arithmetic::kEmulation, true);
    const auto native = TimeDemonstration(*calculation, Arithmetic::kCoprocessor, true);
    emulated_ns += static_cast<double>(emulated);
    native_ns += static_cast<double>(native);
    state.SetIterationTime(static_cast<double>(emulated + native) * 1e-9);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["emulation_ms"] = emulated_ns / runs / 1e6;
  state.counters["coprocessor_ms"] = native_ns / runs / 1e6;
  state.counters["ratio"] = native_ns > 0 ? emulated_ns / native_ns : 0;
}

[[maybe_unused]] const bool registered = [] {
  for (const bench_support::Demonstration& calculation : bench_support::Calculations()) {
    const std::string name = "BM_Calculation/" + std::string(calculation.name);
    benchmark::RegisterBenchmark(name.c_str(), BM_Calculation, &calculation)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
