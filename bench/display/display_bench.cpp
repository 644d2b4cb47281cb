// The CPU cost of showing one frame: the adapter's screen rendered to RGB,
// then scaled to the window's picture.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "host/interactive/sharp_scaler.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

void FillGraphicsScreen() {
  pc::ResetMachine({}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  std::mt19937 random(7);
  for (int plane = 0; plane < pc::kPlaneCount; ++plane) {
    uint8_t* data = pc::TheMachine().adapter.MutablePlaneData(plane);
    for (uint32_t i = 0; i < pc::kEgaHighPageSize; ++i) data[i] = static_cast<uint8_t>(random());
  }
}

void BM_RenderGraphicsScreen(benchmark::State& state) {
  FillGraphicsScreen();
  pc::Frame frame;
  for (auto _ : state) {
    pc::RenderScreen(pc::TheMachine(), false, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK(BM_RenderGraphicsScreen)->Unit(benchmark::kMicrosecond);

void BM_RenderTextScreen(benchmark::State& state) {
  pc::ResetMachine({}, nullptr);
  for (auto& cell : pc::TheMachine().adapter.TextBuffer()) cell = {'A', 0x1E};
  pc::Frame frame;
  for (auto _ : state) {
    pc::RenderScreen(pc::TheMachine(), true, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK(BM_RenderTextScreen)->Unit(benchmark::kMicrosecond);

// A whole changed frame at the window's picture size (width, 4:3).
void BM_PresentGraphicsFrame(benchmark::State& state) {
  FillGraphicsScreen();
  const int width = static_cast<int>(state.range(0)), height = width * 3 / 4;
  host::SharpScaler scaler;
  scaler.Resize(width, height);
  std::vector<uint32_t> picture(static_cast<size_t>(width) * height);
  pc::Frame frame;
  for (auto _ : state) {
    pc::RenderScreen(pc::TheMachine(), false, frame);
    scaler.Scale(frame, host::kWholeScreen, picture.data(), width);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_PresentGraphicsFrame)->Arg(640)->Arg(960)->Arg(1440)->Unit(benchmark::kMicrosecond);

}  // namespace
