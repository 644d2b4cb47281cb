// The Earth-Moon demonstration's floating-point work in both modes: the
// tumble phase as the program times it, one filled model frame, and the
// whole timed run (tumble, pictures, flight) without its fixed delays.
//   earthmoon_bench --benchmark_filter=Tumble
#include <benchmark/benchmark.h>

#include <filesystem>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "earthmoon/draw_model.h"
#include "earthmoon/engine/view_state.h"
#include "earthmoon/pose.h"
#include "earthmoon/run_earthmoon.h"
#include "host/bench/bench_machine.h"
#include "host/bench/timed_demonstrations.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"

namespace {

using bench_support::Arithmetic;

enum Mode { kOnCoprocessor, kEmulated };

Arithmetic ArithmeticOf(const benchmark::State& state) {
  return state.range(0) == kEmulated ? Arithmetic::kEmulation : Arithmetic::kCoprocessor;
}

void Label(benchmark::State& state) {
  state.SetLabel(ArithmeticOf(state) == Arithmetic::kEmulation ? "emulation" : "coprocessor");
}

const bench_support::Demonstration& Tumble() {
  for (const auto& demonstration : bench_support::AllDemonstrations())
    if (demonstration.name == "Earth-Moon tumble") return demonstration;
  std::abort();
}

void BM_Tumble(benchmark::State& state) {
  for (auto _ : state) {
    state.SetIterationTime(static_cast<double>(TimeDemonstration(Tumble(), ArithmeticOf(state), true)) * 1e-9);
  }
  Label(state);
}
BENCHMARK(BM_Tumble)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartMachine(Arithmetic arithmetic) {
  bench_support::StartBenchMachine(true);
  if (arithmetic == Arithmetic::kEmulation) {
    UseEmulation();
  } else {
    UseCoprocessor();
  }
}

// One frame of the tumble at its most turned pose, filled faces.
void BM_DrawModelFrame(benchmark::State& state) {
  StartMachine(ArithmeticOf(state));
  int driver = graph::EGA, mode = graph::EGAHI;
  graph::initgraph(&driver, &mode, "");
  earthmoon::ViewState& view = earthmoon::View();
  view.LineColour = 14;
  view.FillColour = 0;
  view.EraseColour = 8;
  view.FillFaces = 1;
  earthmoon::LoadPose(earthmoon::TumblePoses(), 8);
  for (auto _ : state) {
    graph::clearviewport();
    earthmoon::DrawModel();
  }
  graph::closegraph();
  Label(state);
}
BENCHMARK(BM_DrawModelFrame)->Arg(kOnCoprocessor)->Arg(kEmulated)->Unit(benchmark::kMicrosecond);

// Chooses the mode on the mode screen, then drops a harmless key into every
// poll, so the result screen ends at its first look at the keyboard.
class DemonstrationHost : public pc::HostHooks {
 public:
  explicit DemonstrationHost(char mode_key) : mode_key_(mode_key) {}
  void KeyboardPolled() override {
    if (mode_chosen_ && pc::TheMachine().keyboard.Empty()) pc::TheMachine().keyboard.Push(pc::KeyForCharacter('x'));
  }
  void WaitForKey() override {
    pc::TheMachine().keyboard.Push(pc::KeyForCharacter(mode_key_));
    mode_chosen_ = true;
  }
  void Delay(uint32_t) override {}
  void Reset() { mode_chosen_ = false; }

 private:
  char mode_key_;
  bool mode_chosen_ = false;
};

void BM_WholeDemonstration(benchmark::State& state) {
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(FPDEMO_DATA_DIR);
  DemonstrationHost host(ArithmeticOf(state) == Arithmetic::kEmulation ? '2' : '1');
  for (auto _ : state) {
    bench_support::StartBenchMachine(true);
    pc::TheMachine().host = &host;
    host.Reset();
    earthmoon::RunEarthMoon();
    state.SetIterationTime(static_cast<double>(ElapsedNanoseconds()) * 1e-9);
  }
  std::filesystem::current_path(previous);
  Label(state);
}
BENCHMARK(BM_WholeDemonstration)->Arg(kOnCoprocessor)->Arg(kEmulated)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
