#include "host/bench/timed_demonstrations.h"

#include <array>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "calc/calc_driver.h"
#include "earthmoon/closing/run_closing.h"
#include "earthmoon/run_earthmoon.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/julia.h"
#include "fractals/tree.h"
#include "host/bench/bench_machine.h"

namespace bench_support {

namespace {

template <int N>
void RunCalculation() {
  calc::RunTimedCalculation(N);
}

constexpr std::size_t kCalculationCount = calc::kCalculationCount, kFigureCount = 5;

constexpr std::array kDemonstrations{
    Demonstration{"Compound growth", false, &RunCalculation<1>},
    Demonstration{"Daily decline", false, &RunCalculation<2>},
    Demonstration{"Sine table", false, &RunCalculation<3>},
    Demonstration{"Square root table", false, &RunCalculation<4>},
    Demonstration{"Arc tangent table", false, &RunCalculation<5>},
    Demonstration{"Division table", false, &RunCalculation<6>},
    Demonstration{"Multiplication table", false, &RunCalculation<7>},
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
