#include "earthmoon/closing/run_closing.h"

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "demoscreen/enter_graphics.h"
#include "earthmoon/closing/animate_emblem.h"
#include "earthmoon/closing/closing_state.h"
#include "earthmoon/closing/closing_text.h"
#include "earthmoon/closing/emblem.h"
#include "earthmoon/engine/view_state.h"
#include "earthmoon/kit_graphics.h"
#include "emblem/emblem_outline.h"
#include "frame/program_state.h"
#include "gkit/pages.h"
#include "gkit/raster.h"
#include "platform/graph/graph.h"

namespace earthmoon {

namespace {
constexpr int16_t kYellow = 14;
constexpr int16_t kWhite = 15;

// Graphics on, on the coprocessor when there is one, a black page and the
// edge colour of the flight.
void EnterClosingGraphics() {
  if (CoprocessorPresent) UseCoprocessor();
  demoscreen::InitGraphics();
  DeclareKitForGraphics();
  graph::setbkcolor(0);
  View().LineColour = CoprocessorPresent ? kYellow : kWhite;
  graph::cleardevice();
  graph::setviewport(0, 0, frame::GraphicsMaxX, frame::GraphicsMaxY, 1);
}

// The white page with the flat emblem, drawn hidden and then shown: from
// here on the page drawn and the page shown are the same.
void ShowClosingScreen() {
  const int16_t page = Closing().ClosingPage;
  graph::setactivepage(page);
  gkit::SelectDrawPage(page, 0);
  graph::setfillstyle(graph::SOLID_FILL, 0);
  gkit::ClearPage(kWhite);
  for (const emblem::EmblemPolygon& polygon : emblem::EmblemOutline()) {
    graph::fillpoly(static_cast<int>(polygon.size() / 2), polygon.data());
  }
  graph::setvisualpage(page);
  gkit::SelectDisplayPage(page);
}

void LeaveGraphics() {
  graph::closegraph();
  graph::restorecrtmode();
}
}  // namespace

void RunClosing() {
  EnterClosingGraphics();
  AnimateEmblem();
  ShowClosingScreen();
  ShowClosingLines();
  ShowClosingText();
  LeaveGraphics();
}

void RunTimedEmblemFlight() {
  Closing() = ClosingState{};
  EnterClosingGraphics();
  StartStopwatch();
  AnimateEmblem();
  StopStopwatch();
  LeaveGraphics();
}

}  // namespace earthmoon
