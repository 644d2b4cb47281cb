#include "fractals/julia.h"

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "arith/timed_run.h"
#include "demoscreen/enter_graphics.h"
#include "demoscreen/graphics_state.h"
#include "demoscreen/graphics_text.h"
#include "fractals/demonstration_end.h"
#include "fractals/demonstration_numbers.h"
#include "fractals/display_helpers.h"
#include "fractals/figure_pen.h"
#include "fractals/figure_run.h"
#include "fractals/julia_steps.h"
#include "fractals/pcx_loader.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/fpu/site.h"
#include "platform/graph/graph.h"
#include "platform/textwin/keys.h"

namespace fractals {

JuliaWindow JuliaView;

namespace {
constexpr const char* kPicture = "mandel00.pcx";
constexpr frame::MessageRef kIntroduction = 31;
constexpr frame::MessageRef kStartHint = 30;
// Four corners as x, y pairs, in the order fillpoly joins them.
constexpr int kIntroBox[] = {65, 115, 590, 115, 590, 220, 65, 220};
constexpr int kIntroTextColour = 7;
constexpr uint8_t kScreenColour = 7;
constexpr int kHintColour = 15;
// Of the time line: white when started on the coprocessor, yellow otherwise.
constexpr int16_t kCoprocessorBannerColour = 15, kEmulationBannerColour = 14;
constexpr uint8_t kJuliaPalette[] = {0, 46, 38, 62, 54, 55, 63};

FPU_SITE(JuliaRasterSite, ComputeJuliaRaster, JuliaRaster(const JuliaWindow&, int16_t, int16_t));
FPU_SITE(JuliaColourSite, JuliaColour, uint8_t(const JuliaRaster&, int16_t, int16_t));

// The introduction over the picture; true when the user goes on with Enter.
bool ShowIntroduction() {
  LoadPcxPicture(kPicture);
  graph::setfillstyle(graph::SOLID_FILL, 0);
  graph::fillpoly(4, kIntroBox);
  graph::setcolor(kIntroTextColour);
  demoscreen::DrawTextBlock(frame::Message(kIntroduction), 70, 113, 65, 10, 2);
  CalcAbort = 1;
  for (;;) {
    const textwin::KeyCode key = textwin::ReadKey();
    if (key == textwin::kKeyEnter) return true;
    if (key == textwin::kKeyEscape) return false;
  }
}

// The screen in colour 7 under the hint line, the Julia palette, and the
// raster of the window.
JuliaRaster PrepareJuliaScreen() {
  ClearTextScreen(kScreenColour);
  const char* hint = frame::Message(kStartHint);
  graph::setcolor(kHintColour);
  graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(hint)) / 2, 2, hint);
  // Entry i goes to palette register i, so registers 0 to 6 are replaced and the others stay as
  // they were.
  for (uint8_t i = 0; i < sizeof kJuliaPalette; ++i) SetPaletteRegister(i, kJuliaPalette[i]);
  return JuliaRasterSite(JuliaView, frame::GraphicsMaxX, frame::GraphicsMaxY);
}
}  // namespace

void PollEscape() {
  // ReadKey is reached only when a key is waiting, so the poll does not block; a key other than
  // Escape is used up without effect.
  if (textwin::KeyWaiting() && textwin::ReadKey() == textwin::kKeyEscape) CalcAbort = 1;
}

// Works column by column from the left, leaving the rows above top_row alone. Both loops test
// CalcAbort, so Escape takes effect after the current pixel.
void ComputeJuliaSet(const JuliaRaster& raster, int top_row) {
  for (int16_t column = 0; column <= frame::GraphicsMaxX && !CalcAbort; ++column) {
    for (int16_t row = static_cast<int16_t>(top_row); row <= frame::GraphicsMaxY && !CalcAbort; ++row) {
      Pen.point(column, row, JuliaColourSite(raster, column, row));
      PollEscape();
    }
  }
}

void RunJuliaDemonstration() {
  demoscreen::BannerColour = demoscreen::UsesCoprocessorColours() ? kCoprocessorBannerColour : kEmulationBannerColour;
  demoscreen::EnterGraphics();
  if (!ShowIntroduction()) {
    FinishDemonstration(kJuliaDemonstration);
    graph::closegraph();
    return;
  }
  const int top_row = graph::textheight(frame::Message(kStartHint)) + 2;
  JuliaView = kJuliaWindow;
  const JuliaRaster raster = PrepareJuliaScreen();
  if (CoprocessorPresent) UseCoprocessor();
  StartFigureTiming();
  ComputeJuliaSet(raster, top_row);
  EndFigure(kJuliaDemonstration);
}

}  // namespace fractals
