#include "demoscreen/banners.h"

#include "arith/arithmetic_mode.h"
#include "demoscreen/graphics_state.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"

namespace demoscreen {

namespace {
constexpr frame::MessageRef kDemonstrationHeading = 24;
constexpr frame::MessageRef kStartHint = 30;
constexpr frame::MessageRef kCoprocessorBanner = 26;
constexpr frame::MessageRef kEmulationBanner = 27;
constexpr int kWhite = 15;

void FillBand(int top, int bottom) {
  const int corners[] = {0, top, frame::GraphicsMaxX, top, frame::GraphicsMaxX, bottom, 0, bottom};
  graph::setfillstyle(graph::SOLID_FILL, 0);
  graph::setcolor(0);
  graph::fillpoly(4, corners);
}

void ShowBanner(frame::MessageRef message, int16_t y) {
  const char* text = frame::Message(message);
  ClearBottomBand(y);
  graph::setcolor(BannerColour);
  graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(text)) / 2, y - graph::textheight(text), text);
}
}  // namespace

void ShowStartLines() {
  const char* heading = frame::Message(kDemonstrationHeading);
  const char* hint = frame::Message(kStartHint);
  graph::setcolor(kWhite);
  if (!CoprocessorPresent) {
    graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(hint) - 1) / 2, 2, hint);
    return;
  }
  graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(heading)) / 2, 2, heading);
  graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(hint) - 2) / 2, graph::textheight(heading) + 2, hint);
  ShowModeBanner(frame::GraphicsMaxY);
}

void ShowEmulationBanner(int16_t y) { ShowBanner(kEmulationBanner, y); }
void ShowCoprocessorBanner(int16_t y) { ShowBanner(kCoprocessorBanner, y); }

void ShowModeBanner(int16_t y) {
  if (ArithmeticMode == kCoprocessorMode) ShowCoprocessorBanner(y);
  else ShowEmulationBanner(y);
}

void ClearTopBand() { FillBand(0, 2 * (graph::textheight(frame::Message(kDemonstrationHeading)) + 2)); }

void ClearBottomBand(int16_t y) { FillBand(y - graph::textheight(frame::Message(kEmulationBanner)), y); }

}  // namespace demoscreen
