/*
 * Frames a figure's run: graphics on, flags and stopwatch reset, then the end screen and graphics
 * off. EnterFigureGraphics comes first, StartFigureTiming just before the drawing and EndFigure
 * after it.
 */
#include "fractals/figure_run.h"

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "arith/timed_run.h"
#include "frame/program_state.h"
#include "fractals/demonstration_end.h"
#include "fractals/fractal_state.h"
#include "platform/graph/graph.h"

namespace fractals {

bool UsesCoprocessorColours() { return CoprocessorPresent && ArithmeticMode == kCoprocessorMode; }

void EnterGraphics() {
  // initgraph takes int pointers and may change both values, so they are copied out and written
  // back.
  int driver = frame::GraphicsDriver, mode = frame::GraphicsMode;
  graph::initgraph(&driver, &mode, "");
  frame::GraphicsDriver = static_cast<int16_t>(driver);
  frame::GraphicsMode = static_cast<int16_t>(mode);
  frame::GraphicsMaxX = static_cast<int16_t>(graph::getmaxx());
  frame::GraphicsMaxY = static_cast<int16_t>(graph::getmaxy());
}

void EnterFigureGraphics(int background) {
  EnterGraphics();
  graph::setbkcolor(background);
  graph::cleardevice();
}

void StartFigureTiming() {
  // A CalcAbort left from an earlier run would end the new drawing at once.
  CalcAbort = 0;
  ModeToggled = 0;
  StartStopwatch();
}

void EndFigure(int n) {
  // Stopped first, so that the wait for a key is not timed.
  StopStopwatch();
  FinishDemonstration(n);
  graph::closegraph();
}

}  // namespace fractals
