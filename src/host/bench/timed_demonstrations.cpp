/*
 * Lists the demonstrations and times one run of one. TimeDemonstration starts a fresh bench
 * machine, sets the arithmetic mode, clears the stopwatch, runs the body through its function
 * pointer and reads the elapsed time. That order matters, because starting the machine sets a mode
 * of its own and the calculation set-up reads the mode in force.
 */
#include "host/bench/timed_demonstrations.h"

#include <array>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "calc/calc_windows.h"
#include "calc/calculations.h"
#include "earthmoon/closing/run_closing.h"
#include "earthmoon/run_earthmoon.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/julia.h"
#include "fractals/tree.h"
#include "host/bench/bench_machine.h"
#include "host/bench/calculation_screen.h"

namespace bench_support {

namespace {

// A body as the calculation driver runs it in the mode in force.
template <void (*Body)()>
void RunCalculationBody() {
  BuildCalculationScreen();
  calc::ValueColour = ArithmeticMode == kCoprocessorMode ? calc::kCoprocessorAttribute : calc::kEmulationAttribute;
  // Clears a flag that an earlier body may have left set.
  CalcAbort = 0;
  Body();
}

// These cut the table below by position: entries 0 to 6 are calculations, 7 to 11 figures. Adding
// an entry to either group means changing its count too.
constexpr std::size_t kCalculationCount = 7, kFigureCount = 5;

constexpr std::array kDemonstrations{
    Demonstration{"Compound growth", false, &RunCalculationBody<&calc::CalcCompoundGrowth>},
    Demonstration{"Daily decline", false, &RunCalculationBody<&calc::CalcDailyDecline>},
    Demonstration{"Sine table", false, &RunCalculationBody<&calc::CalcSineTable>},
    Demonstration{"Square root table", false, &RunCalculationBody<&calc::CalcSquareRootTable>},
    Demonstration{"Arc tangent table", false, &RunCalculationBody<&calc::CalcArcTangentTable>},
    Demonstration{"Division table", false, &RunCalculationBody<&calc::CalcDivisionTable>},
    Demonstration{"Multiplication table", false, &RunCalculationBody<&calc::CalcMultiplicationTable>},
    Demonstration{"Hilbert curve", false, &fractals::RunHilbertDemonstration},
    Demonstration{"Branching tree", false, &fractals::RunTreeDemonstration},
    Demonstration{"Twin dragon curve", false, &fractals::RunDragonDemonstration},
    Demonstration{"Fern", false, &fractals::RunFernDemonstration},
    Demonstration{"Julia set", true, &fractals::RunJuliaDemonstration},
    Demonstration{"Earth-Moon tumble", false, &earthmoon::RunTimedTumble},
    Demonstration{"Emblem flight", true, &earthmoon::RunTimedEmblemFlight},
};

}  // namespace

std::span<const Demonstration> AllDemonstrations() { return kDemonstrations; }
std::span<const Demonstration> Calculations() { return AllDemonstrations().first(kCalculationCount); }
std::span<const Demonstration> Figures() { return AllDemonstrations().subspan(kCalculationCount, kFigureCount); }

int64_t TimeDemonstration(const Demonstration& demonstration, Arithmetic arithmetic, bool pc_has_coprocessor,
                          pc::MachineModel model) {
  const bool emulated = arithmetic == Arithmetic::kEmulation;
  // An emulated Julia set gets a PC without a coprocessor even if the user's has one; an emulated
  // sine table keeps the coprocessor installed and only the mode differs.
  StartBenchMachine(pc_has_coprocessor && !(emulated && demonstration.coprocessor_whenever_installed), model);
  if (emulated) {
    UseEmulation();
  } else {
    UseCoprocessor();
  }
  // Without this, a body that never starts the stopwatch could report an earlier run's time.
  Stopwatch = StopwatchState{};
  demonstration.run();
  return ElapsedNanoseconds();
}

}  // namespace bench_support
