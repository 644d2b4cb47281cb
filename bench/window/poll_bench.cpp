// What a keyboard poll costs in the interactive host on today's computer,
// where it counts in the times the demonstrations show, against a poll with
// no host: timed loops poll once a value or a drawing step, about every
// 100 ns. The backend reads the steady clock and has no events.
#include <benchmark/benchmark.h>

#include <chrono>

#include "arith/stopwatch.h"
#include "host/interactive/interactive_host.h"
#include "platform/pc/machine.h"

namespace {

class QuietBackend : public host::Backend {
 public:
  int64_t RealNanoseconds() const override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void WaitForEvents(int64_t, host::BackendEvents&) override {}
  void Show(const pc::Frame&, const pc::PixelRegion&) override {}
  void SetTitle(const std::string&) override {}
  void ToggleFullScreen() override {}
  void SaveScreenshot(const pc::Frame&) override {}
};

pc::MachineSettings Today() {
  pc::MachineSettings settings;
  settings.model = pc::MachineModel::kToday;
  return settings;
}

// range(0): 1 while a timed run's stopwatch runs, which the title counts.
void BM_PollInTheInteractiveHost(benchmark::State& state) {
  QuietBackend backend;
  host::InteractiveHost host(backend);
  pc::ResetMachine(Today(), &host);
  Stopwatch = {};
  if (state.range(0)) StartStopwatch();
  for (auto _ : state) benchmark::DoNotOptimize(pc::TheMachine().KeyWaiting());
  pc::ResetMachine({}, nullptr);
}
BENCHMARK(BM_PollInTheInteractiveHost)->Arg(0)->Arg(1);

void BM_PollWithoutHost(benchmark::State& state) {
  pc::ResetMachine(Today(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(pc::TheMachine().KeyWaiting());
}
BENCHMARK(BM_PollWithoutHost);

}  // namespace
