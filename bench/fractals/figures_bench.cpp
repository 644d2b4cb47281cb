// Each figure demonstration as the program times it: the stopwatch's exact
// duration of one complete drawing, on the coprocessor and under emulation.
//   fractals_bench --benchmark_filter=Figure
#include <benchmark/benchmark.h>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/julia.h"
#include "fractals/tree.h"
#include "program_machine.h"

namespace {

enum Mode { kOnCoprocessor, kEmulated };

void RunTimed(benchmark::State& state, void (*figure)(), bool emulation_needs_no_coprocessor) {
  const bool emulated = state.range(0) == kEmulated;
  fractals_bench::StartProgramMachine(!(emulated && emulation_needs_no_coprocessor));
  if (emulated && CoprocessorPresent) UseEmulation();
  for (auto _ : state) {
    figure();
    state.SetIterationTime(static_cast<double>(ElapsedNanoseconds()) * 1e-9);
  }
  state.SetLabel(emulated ? "emulation" : "coprocessor");
}

void BM_FigureHilbert(benchmark::State& state) { RunTimed(state, &fractals::RunHilbertDemonstration, false); }
void BM_FigureTree(benchmark::State& state) { RunTimed(state, &fractals::RunTreeDemonstration, false); }
void BM_FigureDragon(benchmark::State& state) { RunTimed(state, &fractals::RunDragonDemonstration, false); }
void BM_FigureFern(benchmark::State& state) { RunTimed(state, &fractals::RunFernDemonstration, false); }
// The Julia set always runs on a coprocessor that is present.
void BM_FigureJulia(benchmark::State& state) { RunTimed(state, &fractals::RunJuliaDemonstration, true); }

BENCHMARK(BM_FigureHilbert)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureTree)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureDragon)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureFern)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FigureJulia)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
