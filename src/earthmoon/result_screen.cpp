#include "earthmoon/result_screen.h"

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "demoscreen/any_key.h"
#include "demoscreen/graphics_state.h"
#include "demoscreen/note_line.h"
#include "demoscreen/time_words.h"
#include "earthmoon/earthmoon_state.h"
#include "earthmoon/flight_tables.h"
#include "earthmoon/marker.h"
#include "earthmoon/save_buffers.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"
#include "platform/runtime/delay.h"
#include "platform/textwin/keys.h"

namespace earthmoon {

namespace {
constexpr frame::MessageRef kResultPrompt = 73;
constexpr int kPanelOutline = 12;
constexpr int kPromptColour = 1;
constexpr int kNoteLineY = 2;  // over the title
constexpr int kPanelBandLeft = 205;
constexpr int kPanelBandWidth = 320;
constexpr int kPanelFirstLine = 279;
constexpr int kResultFrameDelay = 220;

// Centres within the 320 pixels from x 205: a text 120 wide starts at 305.
void PanelLine(const char* text, int y) {
  graph::moveto((kPanelBandWidth - graph::textwidth(text)) / 2 + kPanelBandLeft, y);
  graph::outtext(text);
}

void WipeZoomBox() {
  EarthMoonState& demo = Demo();
  // The box to wipe on this page is two steps back. ZoomBoxes has four entries, so ZoomIndex must
  // be 2 to 5 here, which means 1 to 3 when ShowEarthMoonResult starts.
  const ScreenBox& box = ZoomBoxes[static_cast<size_t>(demo.ZoomIndex - 2)];
  PutBack(Saves().ZoomSave[static_cast<size_t>(demo.DrawPage)], box.x1, box.y1);
}
}  // namespace

void DrawTimePanel(int demonstration) {
  const char* mode = demoscreen::TimedModeName();
  if (!demoscreen::ModeToggled) {
    graph::setfillstyle(graph::SOLID_FILL, 0);
    graph::setcolor(kPanelOutline);
    graph::fillpoly(4, TimePanel.data());
    graph::setcolor(demoscreen::BannerColour);
    const char* heading = demoscreen::TimeHeading();
    const int h = graph::textheight(heading) + 3;
    PanelLine(heading, kPanelFirstLine);
    PanelLine(mode, kPanelFirstLine + h);
    PanelLine(ElapsedTextShort(), kPanelFirstLine + 2 * h);
    PanelLine(ElapsedExactText(), kPanelFirstLine + 3 * h);
  }
  if (!CoprocessorPresent) demoscreen::ShowCoprocessorNoteLine(demonstration, kNoteLineY);
}

void ShowEarthMoonResult() {
  EarthMoonState& demo = Demo();
  graph::setviewport(0, 0, frame::GraphicsMaxX, frame::GraphicsMaxY, 1);
  const char* prompt = frame::Message(kResultPrompt);
  for (int page = 0; page < 2; ++page) {
    Activate();
    ++demo.ZoomIndex;
    WipeZoomBox();
    demo.DrawPage = static_cast<int16_t>(1 - demo.DrawPage);
    DrawTimePanel(kEarthMoonDemonstration);
    graph::setcolor(kPromptColour);
    graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(prompt)) / 2, frame::GraphicsMaxY - graph::textheight(prompt),
                     prompt);
  }
  demo.PhaseRunning = 1;
  do {
    Activate();
    RestoreMarker();
    StepMarker();
    runtime::Delay(kResultFrameDelay);
    Flip();
    if (textwin::KeyWaiting()) {
      demoscreen::WaitForAnyKey();
      demo.PhaseRunning = 0;
    }
  } while (demo.PhaseRunning);
}

}  // namespace earthmoon
