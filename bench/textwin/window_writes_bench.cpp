// The calculation screens write one formatted value per step into a window
// that lies under others; these measure the cost of such writes.
#include <benchmark/benchmark.h>

#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/textwin.h"

namespace {

// The calculation layout: a sheet, the work window on it, a framed
// description window and a time box above them.
textwin::TextWindow BuildCalculationScreen() {
  pc::ResetMachine({}, nullptr);
  runtime::StartRuntime();
  textwin::ResetKit();
  static constexpr uint8_t kFrame[6] = {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};
  const textwin::TextWindow sheet = textwin::CreateWindow(22, 80, 1, true);
  textwin::PlaceWindow(sheet, 2, 0);
  const textwin::TextWindow work = textwin::CreateWindow(18, 75, 1, true);
  textwin::PlaceWindow(work, 3, 4);
  const textwin::TextWindow description = textwin::CreateWindow(15, 40, 1, false);
  textwin::PlaceWindow(description, 6, 35);
  textwin::SetFrame(description, 21, kFrame);
  const textwin::TextWindow box = textwin::CreateWindow(5, 25, 1, false);
  textwin::PlaceWindow(box, 10, 5);
  textwin::ShowWindow(sheet, true);
  textwin::ShowWindow(work, true);
  textwin::ShowWindow(description, false);
  textwin::ShowWindow(box, false);
  return work;
}

void BM_PrintAtTwoThousandValues(benchmark::State& state) {
  const textwin::TextWindow work = BuildCalculationScreen();
  for (auto _ : state) {
    for (int k = 0; k < 2000; ++k) textwin::PrintAt(work, 4, 2, 25, "%14d", k * 37);
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_PrintAtTwoThousandValues);

void BM_WriteStringAtTwoThousandValues(benchmark::State& state) {
  const textwin::TextWindow work = BuildCalculationScreen();
  for (auto _ : state) {
    for (int k = 0; k < 2000; ++k) textwin::WriteStringAt(work, 4, 2, 25, (k & 1) ? "         0.960" : "        -0.960");
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WriteStringAtTwoThousandValues);

// The balances of the money calculations: five characters, shorter than one
// step of the kit's eight-cell fill.
void BM_WriteShortStringAtTwoThousandValues(benchmark::State& state) {
  const textwin::TextWindow work = BuildCalculationScreen();
  for (auto _ : state) {
    for (int k = 0; k < 2000; ++k) textwin::WriteStringAt(work, 4, 2, 25, (k & 1) ? "$2000" : "$2001");
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WriteShortStringAtTwoThousandValues);

void BM_ShowAndHideFramedWindow(benchmark::State& state) {
  BuildCalculationScreen();
  static constexpr uint8_t kFrame[6] = {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};
  const textwin::TextWindow w = textwin::CreateWindow(15, 40, 1, false);
  textwin::PlaceWindow(w, 6, 35);
  textwin::SetFrame(w, 21, kFrame);
  for (auto _ : state) {
    textwin::ShowWindow(w, false);
    textwin::HideWindow(w);
  }
}
BENCHMARK(BM_ShowAndHideFramedWindow);

}  // namespace
