#include "fractals/fern.h"

#include <array>

#include "arith/timed_run.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_state.h"
#include "fractals/demonstration_numbers.h"
#include "fractals/drawing_keys.h"
#include "fractals/fern_steps.h"
#include "fractals/figure_pen.h"
#include "fractals/figure_run.h"
#include "platform/fpu/site.h"
#include "platform/runtime/random.h"

namespace fractals {

namespace {
using fpu::Float32Of;

struct WeightedMap {
  AffineMap map;
  int below;  // chosen when the random number is below this (cumulative)
};

// The limits must rise, as the first one above the random number wins: 0 to 327 takes the first
// map, 328 to 2620 the second, 2621 to 4914 the third, and the rest the last.
constexpr std::array<WeightedMap, 4> kMaps{{
    {{Float32Of(0.0f), Float32Of(0.0f), Float32Of(0.0f), Float32Of(0.16f), Float32Of(0.0f), Float32Of(0.0f)}, 328},
    {{Float32Of(0.2f), Float32Of(-0.26f), Float32Of(0.23f), Float32Of(0.22f), Float32Of(0.0f), Float32Of(0.2f)}, 2621},
    {{Float32Of(-0.15f), Float32Of(0.28f), Float32Of(0.26f), Float32Of(0.24f), Float32Of(0.0f), Float32Of(0.2f)}, 4915},
    {{Float32Of(0.85f), Float32Of(0.04f), Float32Of(-0.04f), Float32Of(0.85f), Float32Of(0.0f), Float32Of(0.2f)},
     runtime::kRandomMax + 1},
}};

constexpr int32_t kPointCount = 10'000;
constexpr uint8_t kCoprocessorColour = 10;
constexpr uint8_t kEmulationColour = 12;
constexpr int kBackground = 1;

uint8_t g_colour = kEmulationColour;

FPU_SITE(MoveFernPointSite, MoveFernPoint, ScaledPoint(FernPoint&, const AffineMap&));

void UseColour(uint8_t colour) {
  g_colour = colour;
  demoscreen::BannerColour = colour;
}

void SwitchColour() { UseColour(g_colour == kCoprocessorColour ? kEmulationColour : kCoprocessorColour); }

const AffineMap& ChooseMap(int r) {
  for (const WeightedMap& m : kMaps)
    if (r < m.below) return m.map;
  // Reached only by a number above kRandomMax, since the last limit is kRandomMax + 1.
  return kMaps.back().map;
}

bool InsideLimits(ScaledPoint p) { return p.x >= -320 && p.x < 320 && p.y >= -240 && p.y < 240; }

void PlotFernPoint(ScaledPoint p) {
  // Scales by 93/128 and turns y upward from row 175: y = 120 gives 11160 >> 7 = 87, so row 88.
  // InsideLimits must have passed first; it keeps the product within 16 bits, at most 239 x 93 =
  // 22227.
  const int16_t row = static_cast<int16_t>(175 - (static_cast<int16_t>(p.y * 93) >> 7));
  Pen.point(static_cast<int16_t>(p.x + 319), row, g_colour);
}
}  // namespace

void RunFernDemonstration() {
  EnterFigureGraphics(kBackground);
  UseColour(demoscreen::UsesCoprocessorColours() ? kCoprocessorColour : kEmulationColour);
  demoscreen::ShowStartLines();
  StartFigureTiming();
  FernPoint point{};
  for (int32_t count = 1; count <= kPointCount && !CalcAbort; ++count) {
    const ScaledPoint scaled = MoveFernPointSite(point, ChooseMap(runtime::Random()));
    if (InsideLimits(scaled)) PlotFernPoint(scaled);
    PollDrawingKeys(&SwitchColour);
  }
  EndFigure(kFernDemonstration);
}

}  // namespace fractals
