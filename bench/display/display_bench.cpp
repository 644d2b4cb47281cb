// The CPU cost of showing one frame: the adapter's screen rendered to RGB,
// then scaled to the window's picture; whole, and where a drawing changed it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "host/interactive/sharp_scaler.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/screen_tracker.h"
#include "platform/pc/video_bios.h"

namespace {

// Resets the machine, sets the graphics mode, then fills each plane, so the noise is drawn in the
// mode that is rendered.
void FillGraphicsScreen() {
  pc::ResetMachine({}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  // A fixed seed gives the same pixels on each run, so timings of different builds can be
  // compared.
  std::mt19937 random(7);
  for (int plane = 0; plane < pc::kPlaneCount; ++plane) {
    uint8_t* data = pc::TheMachine().adapter.MutablePlaneData(plane);
    for (uint32_t i = 0; i < pc::kEgaHighPageSize; ++i) data[i] = static_cast<uint8_t>(random());
  }
}

void BM_RenderGraphicsScreen(benchmark::State& state) {
  FillGraphicsScreen();
  // The frame is built before the loop, so constructing it is not timed.
  pc::Frame frame;
  for (auto _ : state) {
    pc::RenderScreen(pc::TheMachine(), false, frame);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
}
BENCHMARK(BM_RenderGraphicsScreen)->Unit(benchmark::kMicrosecond);

void BM_RenderTextScreen(benchmark::State& state) {
  pc::ResetMachine({}, nullptr);
  // Attribute 0x1E is yellow (14) on blue (1), and each cell holds the same letter.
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
    scaler.Scale(frame, pc::kWholeScreen, picture.data(), width);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_PresentGraphicsFrame)->Arg(640)->Arg(960)->Arg(1440)->Unit(benchmark::kMicrosecond);

// One video frame of a figure drawing in a 960 x 720 window: a short line
// of plane bytes changes (range(0) of them, 0 for a still screen), the
// tracked picture is brought up to date and that part scaled.
void BM_PresentDrawingStep(benchmark::State& state) {
  FillGraphicsScreen();
  host::SharpScaler scaler;
  scaler.Resize(960, 720);
  std::vector<uint32_t> picture(960 * 720);
  pc::ScreenTracker tracker;
  pc::Frame frame;
  tracker.Update(pc::TheMachine(), false, frame);
  uint8_t* plane = pc::TheMachine().adapter.MutablePlaneData(1);
  uint32_t step = 0;
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) plane[(step * 997 + i * 81) % pc::kEgaHighPageSize] ^= 0x18;
    ++step;
    const pc::PixelRegion changed = tracker.Update(pc::TheMachine(), false, frame);
    scaler.Scale(frame, changed, picture.data(), 960);
    benchmark::DoNotOptimize(picture.data());
  }
}
BENCHMARK(BM_PresentDrawingStep)->Arg(0)->Arg(8)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
