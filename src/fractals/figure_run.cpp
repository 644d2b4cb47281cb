#include "fractals/figure_run.h"

#include "arith/stopwatch.h"
#include "arith/timed_run.h"
#include "demoscreen/enter_graphics.h"
#include "demoscreen/graphics_state.h"
#include "fractals/demonstration_end.h"
#include "platform/graph/graph.h"

namespace fractals {

void EnterFigureGraphics(int background) {
  demoscreen::EnterGraphics();
  graph::setbkcolor(background);
  graph::cleardevice();
}

void StartFigureTiming() {
  CalcAbort = 0;
  demoscreen::ModeToggled = 0;
  StartStopwatch();
}

void EndFigure(int n) {
  // Stopped first, so that the wait for a key is not timed.
  StopStopwatch();
  FinishDemonstration(n);
  graph::closegraph();
}

}  // namespace fractals
