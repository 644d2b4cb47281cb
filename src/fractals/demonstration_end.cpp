#include "fractals/demonstration_end.h"

#include <string>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "arith/timed_run.h"
#include "demoscreen/any_key.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_state.h"
#include "demoscreen/note_line.h"
#include "demoscreen/time_words.h"
#include "fractals/demonstration_numbers.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"

namespace fractals {

namespace {
constexpr frame::MessageRef kPressAnyKey = 17;
constexpr int kWhite = 15;

int Width(const char* text) { return graph::textwidth(text); }

// The elapsed time in hundredths with the exact duration beside it.
std::string TimeText(int n) {
  const bool with_hours = n == kJuliaDemonstration && !CoprocessorPresent;
  std::string text = with_hours ? ElapsedTextLong() : ElapsedTextShort();
  return text + " (" + ElapsedExactText() + ")";
}

void ShowTimeLine(int n, const char* mode_text) {
  const char* heading = demoscreen::TimeHeading();
  const std::string time = TimeText(n);
  graph::setcolor(demoscreen::BannerColour);
  graph::moveto((frame::GraphicsMaxX - Width(time.c_str()) - Width(heading) - Width(mode_text) - 3) / 2, 2);
  for (const char* part : {heading, " ", mode_text, ": ", time.c_str()}) graph::outtext(part);
}
}  // namespace

void ShowTimeLines(int n) {
  const char* mode_text = demoscreen::TimedModeName();
  if (!demoscreen::ModeToggled) ShowTimeLine(n, mode_text);
  if (!CoprocessorPresent) {
    demoscreen::ShowCoprocessorNoteLine(n, graph::textheight(demoscreen::TimeHeading()) + 4);
  }
}

void FinishDemonstration(int n) {
  if (CalcAbort) return;
  demoscreen::ClearTopBand();
  ShowTimeLines(n);
  demoscreen::ClearBottomBand(frame::GraphicsMaxY);
  const char* prompt = frame::Message(kPressAnyKey);
  graph::setcolor(kWhite);
  graph::outtextxy((frame::GraphicsMaxX - Width(prompt)) / 2, frame::GraphicsMaxY - graph::textheight(prompt), prompt);
  demoscreen::WaitForAnyKey();
}

void ToggleModeDuringDrawing() {
  demoscreen::ModeToggled = 1;
  if (ArithmeticMode == kEmulationMode) {
    demoscreen::ShowCoprocessorBanner(frame::GraphicsMaxY);
    UseCoprocessor();
  } else {
    demoscreen::ShowEmulationBanner(frame::GraphicsMaxY);
    UseEmulation();
  }
}

}  // namespace fractals
