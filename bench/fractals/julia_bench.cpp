// The Julia set's computation as the program runs it (a call site per
// pixel, the register-level pixel write and the Escape poll), against a
// plain loop doing the same iterations natively into a buffer.
//   fractals_bench --benchmark_filter=Julia
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "fractals/julia.h"
#include "host/bench/bench_machine.h"
#include "platform/fpu/bit_cast.h"

namespace {

constexpr int kTopRow = 10, kMaxX = 639, kMaxY = 349;

float Value(fpu::Float32 v) { return fpu::BitCast<float>(v.bits); }

void BM_JuliaProgram(benchmark::State& state) {
  bench_support::StartBenchMachine(true);
  const fractals::JuliaRaster raster = fractals::ComputeJuliaRaster<fpu::Native>(fractals::kJuliaWindow, kMaxX, kMaxY);
  for (auto _ : state) fractals::ComputeJuliaSet(raster, kTopRow);
  state.SetItemsProcessed(state.iterations() * (kMaxX + 1) * (kMaxY - kTopRow + 1));
}

// The same iterations in ordinary C++: extended intermediates, each result
// stored as a float, the colours kept in memory.
void BM_JuliaPlainLoop(benchmark::State& state) {
  const fractals::JuliaRaster raster = fractals::ComputeJuliaRaster<fpu::Native>(fractals::kJuliaWindow, kMaxX, kMaxY);
  const long double dx = Value(raster.dx), dy = Value(raster.dy), x_min = Value(raster.view.x_min),
                    y_max = Value(raster.view.y_max), cr = Value(raster.view.c_real),
                    ci = Value(raster.view.c_imaginary);
  std::vector<uint8_t> colours(static_cast<size_t>(kMaxX + 1) * (kMaxY + 1));
  for (auto _ : state) {
    for (int column = 0; column <= kMaxX; ++column) {
      for (int row = kTopRow; row <= kMaxY; ++row) {
        float zx = static_cast<float>(column * dx + x_min), zy = static_cast<float>(y_max - row * dy);
        float x2 = 0, y2 = 0;
        int n = 0;
        while (n < fractals::kJuliaIterations && static_cast<long double>(x2) + y2 < 4) {
          x2 = static_cast<float>(static_cast<long double>(zx) * zx);
          y2 = static_cast<float>(static_cast<long double>(zy) * zy);
          zy = static_cast<float>(static_cast<long double>(zx) * 2.0L * zy + ci);
          zx = static_cast<float>(static_cast<long double>(x2) - y2 + cr);
          ++n;
        }
        const int colour =
            n < fractals::kJuliaIterations ? 0 : static_cast<int>((static_cast<long double>(x2) + y2) * 6.0L) % 6 + 1;
        colours[static_cast<size_t>(row) * (kMaxX + 1) + column] = static_cast<uint8_t>(colour);
      }
    }
    benchmark::DoNotOptimize(colours.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (kMaxX + 1) * (kMaxY - kTopRow + 1));
}

BENCHMARK(BM_JuliaProgram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JuliaPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
