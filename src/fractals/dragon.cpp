#include "fractals/dragon.h"

#include "arith/arithmetic_mode.h"
#include "arith/timed_run.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_state.h"
#include "fractals/demonstration_numbers.h"
#include "fractals/dragon_steps.h"
#include "fractals/drawing_keys.h"
#include "fractals/figure_pen.h"
#include "fractals/figure_run.h"
#include "fractals/float_basics.h"
#include "frame/program_state.h"
#include "platform/fpu/site.h"

namespace fractals {

namespace {
// Curve 1 from (-150, -25) to (150, -25), curve 2 back.
constexpr int16_t kStartX[2] = {-150, 150};
constexpr int16_t kStartY[2] = {-25, -25};
constexpr int16_t kEndX[2] = {150, -150};
constexpr int16_t kEndY[2] = {-25, -25};
// Each level doubles the segments, so 12 levels give 2^12 = 4096 lines a curve.
constexpr int16_t kDepth = 12;

struct DragonColours {
  uint8_t first, second;
};
constexpr DragonColours kCoprocessorColours{12, 3};
constexpr DragonColours kEmulationColours{4, 9};

DragonColours g_colours = kEmulationColours;
int g_phase = 1;  // the curve being drawn
uint8_t g_colour = kEmulationColours.first;

FPU_SITE(DragonCornerSite, FindDragonCorner, DragonCorner(const DragonSegment&));
FPU_SITE(CoordinateSite, IntegerToFloat32, fpu::Float32(int16_t));

void UsePhaseColour() {
  g_colour = g_phase == 1 ? g_colours.first : g_colours.second;
  demoscreen::BannerColour = g_colour;
}

// The current set is recognised by its first colour, so the two sets must differ there (12 and 4).
void SwitchColours() {
  g_colours = g_colours.first == kCoprocessorColours.first ? kEmulationColours : kCoprocessorColours;
  UsePhaseColour();
}

void Dragon(const DragonSegment& segment, int16_t depth) {
  const DragonCorner corner = DragonCornerSite(segment);
  --depth;
  const fpu::Float32 xs[3] = {segment.x0, corner.x1, segment.x2};
  const fpu::Float32 ys[3] = {segment.y0, corner.y1, segment.y2};
  for (int j = 0; j < 2 && !CalcAbort; ++j) {
    if (depth > 0) {
      // The halves bend to opposite sides, the first with -1 and the second with +1. The corner
      // was returned by value, so nested calls may overwrite the shared Turtle.
      Dragon(DragonSegment{xs[j], ys[j], xs[j + 1], ys[j + 1], static_cast<int16_t>(j == 0 ? -1 : +1)}, depth);
    } else {
      Pen.line(corner.x[j], corner.y[j], corner.x[j + 1], corner.y[j + 1], g_colour);
      PollDrawingKeys(&SwitchColours);
    }
  }
}
}  // namespace

void RunDragonDemonstration() {
  g_colours = demoscreen::UsesCoprocessorColours() ? kCoprocessorColours : kEmulationColours;
  EnterFigureGraphics(0);
  g_phase = 1;
  UsePhaseColour();
  demoscreen::ShowStartLines();
  StartFigureTiming();
  for (int curve = 0; curve < 2 && !CalcAbort; ++curve) {
    Dragon(DragonSegment{CoordinateSite(kStartX[curve]), CoordinateSite(kStartY[curve]), CoordinateSite(kEndX[curve]),
                         CoordinateSite(kEndY[curve]), +1},
           kDepth);
    g_phase = 2;
    UsePhaseColour();
    if (CoprocessorPresent) demoscreen::ShowModeBanner(frame::GraphicsMaxY);
  }
  EndFigure(kDragonDemonstration);
}

}  // namespace fractals
