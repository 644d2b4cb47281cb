#include "earthmoon/run_earthmoon.h"

#include "arith/stopwatch.h"
#include "arith/timed_run.h"
#include "demoscreen/enter_graphics.h"
#include "demoscreen/graphics_state.h"
#include "earthmoon/draw_model.h"
#include "earthmoon/earthmoon_screens.h"
#include "earthmoon/earthmoon_state.h"
#include "earthmoon/engine/view_state.h"
#include "earthmoon/flight.h"
#include "earthmoon/kit_graphics.h"
#include "earthmoon/pose.h"
#include "earthmoon/result_screen.h"
#include "earthmoon/save_buffers.h"
#include "earthmoon/tumble.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "gkit/picture.h"
#include "platform/graph/graph.h"
#include "platform/runtime/nonlocal_return.h"
#include "platform/textwin/window.h"

namespace earthmoon {

namespace {
constexpr const char* kBackgroundPicture = "erthmn00.pcx";
constexpr frame::MessageRef kTitle = 7;
constexpr int kYellow = 14;
constexpr int kWhite = 15;
constexpr int kDarkGrey = 8;

void EnterGraphics() {
  demoscreen::EnterGraphics();
  DeclareKitForGraphics();
  graph::setbkcolor(0);
  graph::cleardevice();
}

void SetUpRun() {
  const int16_t line_colour = demoscreen::UsesCoprocessorColours() ? kYellow : kWhite;
  ViewState& view = View();
  view.LineColour = line_colour;
  demoscreen::BannerColour = line_colour;
  view.FillColour = 0;
  view.EraseColour = kDarkGrey;
  view.FocalScale = fpu::Float32Of(1200.0f);
  EarthMoonState& demo = Demo();
  demo = EarthMoonState{};
  demo.AreaTop = static_cast<int16_t>((graph::textheight(frame::Message(kTitle)) + 2) * 2);
  demo.AreaRight = frame::GraphicsMaxX;
  demo.AreaBottom = static_cast<int16_t>(frame::GraphicsMaxY - (graph::textheight(frame::kNoticeLine) + 2) * 2);
}

// The frame on both pages; page 1 is then shown and active, DrawPage is 0.
void DrawFrameOnBothPages() {
  graph::setcolor(0);
  graph::setbkcolor(0);
  graph::cleardevice();
  for (int page = 0; page < 2; ++page) {
    Activate();
    DrawEarthMoonFrame();
    Flip();
  }
}

void ShowPictureOnBothPages() {
  graph::setviewport(0, 0, frame::GraphicsMaxX, frame::GraphicsMaxY, 1);
  for (int page = 0; page < 2; ++page) {
    Activate();
    gkit::ShowPicture(kBackgroundPicture);
    Flip();
  }
}

// The first pose drawn directly on the page shown, then the tumble.
void DrawTumblePhase() {
  DrawModel();
  // RunTumble draws before it advances, so without this step the first pose would be drawn twice.
  NextTumblePose();
  RunTumble();
}

// Everything from the first drawing to the result; Escape abandons it
// wherever CheckEscape sees it.
void TimedRun() {
  StartStopwatch();
  DrawTumblePhase();
  ShowPictureOnBothPages();
  View().FillFaces = 0;
  RunFlight();
  // Stopped before the result screen, which shows the time and then waits for a key.
  StopStopwatch();
  ShowEarthMoonResult();
}

// From the colours to the first tumble pose, ready for the stopwatch.
void PrepareTimedRun() {
  SetUpRun();
  DrawFrameOnBothPages();
  const EarthMoonState& demo = Demo();
  graph::setviewport(1, demo.AreaTop + 1, demo.AreaRight - 1, demo.AreaBottom - 1, 1);
  LoadPose(TumblePoses(), 0);
  CalcAbort = 0;
  demoscreen::ModeToggled = 0;
  View().FillFaces = 1;
}

void CloseDown() {
  ReleaseSaveBuffers();
  graph::closegraph();
  graph::restorecrtmode();
  textwin::HideHardwareCursor();
}
}  // namespace

void RunEarthMoon() {
  EnterGraphics();
  if (!EarthMoonModeScreen()) {
    PrepareTimedRun();
    runtime::RunWithReturnPoint(TimedRun);
  }
  CloseDown();
}

void RunTimedTumble() {
  EnterGraphics();
  PrepareTimedRun();
  // The measured time takes in the pause and the 2000 stars at the end of RunTumble. When Escape
  // abandons the tumble, StopStopwatch is not reached.
  runtime::RunWithReturnPoint([] {
    StartStopwatch();
    DrawTumblePhase();
    StopStopwatch();
  });
  CloseDown();
}

}  // namespace earthmoon
