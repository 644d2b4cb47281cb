// The seven calculation bodies as the driver runs them: every step with its
// formatted write into the work window and its key poll. Each benchmark runs
// one calculation under emulation and then on the coprocessor, and reports
// the stopwatch's exact duration of both runs and their ratio.
#include <benchmark/benchmark.h>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "calc/calc_windows.h"
#include "calc/calculations.h"
#include "frame/program_state.h"
#include "platform/fpu/package.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/textwin.h"

namespace {

// The calculation screen as the driver leaves it for a body: sheet and work
// window shown, the coprocessor found at start-up.
void BuildCalculationScreen() {
  pc::ResetMachine({}, nullptr);
  runtime::StartRuntime();
  textwin::ResetKit();
  char* no_environment[] = {nullptr};
  fpu::StartPackage(no_environment, &RecordFixup);
  frame::ScreenRows = 25;
  frame::ScreenColumns = 80;
  frame::MainWindow = textwin::CreateWindow(25, 80, 1, true);
  textwin::ShowWindow(frame::MainWindow, true);
  CoprocessorPresent = 1;
  SavedCoprocessorKind = fpu::CoprocessorKind;
  calc::SetCalcAttributes();
  calc::CreateCalcWindows();
  textwin::ShowWindow(calc::SheetWindow, true);
  textwin::ShowWindow(calc::WorkWindow, true);
}

// One run of `body`: the stopwatch's exact nanoseconds.
int64_t RunBody(void (*body)(), int16_t value_colour) {
  calc::ValueColour = value_colour;
  calc::CalcAbort = 0;
  body();
  return ElapsedNanoseconds();
}

void BM_Calculation(benchmark::State& state, void (*body)()) {
  BuildCalculationScreen();
  double emulated_ns = 0, native_ns = 0;
  for (auto _ : state) {
    UseEmulation();
    emulated_ns += static_cast<double>(RunBody(body, calc::kEmulationAttribute));
    UseCoprocessor();
    native_ns += static_cast<double>(RunBody(body, calc::kCoprocessorAttribute));
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["emulation_ms"] = emulated_ns / runs / 1e6;
  state.counters["coprocessor_ms"] = native_ns / runs / 1e6;
  state.counters["ratio"] = native_ns > 0 ? emulated_ns / native_ns : 0;
}

BENCHMARK_CAPTURE(BM_Calculation, 1_CompoundGrowth, &calc::CalcCompoundGrowth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 2_DailyDecline, &calc::CalcDailyDecline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 3_SineTable, &calc::CalcSineTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 4_SquareRootTable, &calc::CalcSquareRootTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 5_ArcTangentTable, &calc::CalcArcTangentTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 6_DivisionTable, &calc::CalcDivisionTable)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Calculation, 7_MultiplicationTable, &calc::CalcMultiplicationTable)
    ->Unit(benchmark::kMillisecond);

}  // namespace
