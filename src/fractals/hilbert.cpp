#include "fractals/hilbert.h"

#include "arith/timed_run.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_state.h"
#include "fractals/demonstration_numbers.h"
#include "fractals/drawing_keys.h"
#include "fractals/figure_pen.h"
#include "fractals/figure_run.h"
#include "fractals/float_basics.h"
#include "fractals/hilbert_steps.h"
#include "platform/fpu/site.h"

namespace fractals {

int16_t HilbertLevel = 0;

namespace {
using fpu::Float32;

constexpr int16_t kOrder = 6;
constexpr uint8_t kCoprocessorColour = 14;
constexpr uint8_t kEmulationColour = 15;
constexpr Float32 kCorner = fpu::Float32Of(-200.0f);

uint8_t g_colour = kEmulationColour;
HilbertPen g_pen;

FPU_SITE(HilbertStepSite, HilbertStep, Float32());
FPU_SITE(HilbertLegSite, HilbertLeg, HilbertSegment(HilbertPen&, Float32, Float32, int16_t));
FPU_SITE(NegatedSite, Negated, Float32(Float32));

void UseColour(uint8_t colour) {
  g_colour = colour;
  demoscreen::BannerColour = colour;
}

void SwitchColour() { UseColour(g_colour == kCoprocessorColour ? kEmulationColour : kCoprocessorColour); }

void DrawLeg(Float32 dx, Float32 dy, int16_t sign) {
  const HilbertSegment s = HilbertLegSite(g_pen, dx, dy, sign);
  Pen.line(s.x0, s.y0, s.x1, s.y1, g_colour);
}

void Hilbert(Float32 a, Float32 b) {
  if (CalcAbort) return;
  PollDrawingKeys(&SwitchColour);
  demoscreen::BannerColour = g_colour;
  --HilbertLevel;
  if (HilbertLevel > 0) Hilbert(b, a);
  DrawLeg(a, b, +1);
  if (HilbertLevel > 0) Hilbert(a, b);
  DrawLeg(b, a, +1);
  if (HilbertLevel > 0) Hilbert(a, b);
  DrawLeg(a, b, -1);
  if (HilbertLevel > 0) Hilbert(NegatedSite(b), NegatedSite(a));
  ++HilbertLevel;
}
}  // namespace

void RunHilbertDemonstration() {
  UseColour(demoscreen::UsesCoprocessorColours() ? kCoprocessorColour : kEmulationColour);
  HilbertLevel = kOrder;
  EnterFigureGraphics(0);
  demoscreen::ShowStartLines();
  const Float32 step = HilbertStepSite();
  g_pen = HilbertPen{kCorner, kCorner, kCorner, kCorner};
  StartFigureTiming();
  Hilbert(step, fpu::Float32Of(0.0f));
  EndFigure(kHilbertDemonstration);
}

}  // namespace fractals
