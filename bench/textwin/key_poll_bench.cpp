// The keyboard test every calculation step makes: whether a key is waiting,
// with an empty queue and no host.
#include <benchmark/benchmark.h>

#include "platform/pc/machine.h"
#include "platform/textwin/keys.h"

namespace {

void BM_KeyWaitingTwoThousandPolls(benchmark::State& state) {
  pc::ResetMachine({}, nullptr);
  for (auto _ : state) {
    for (int k = 0; k < 2000; ++k) benchmark::DoNotOptimize(textwin::KeyWaiting());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_KeyWaitingTwoThousandPolls);

}  // namespace
