#include "demoscreen/enter_graphics.h"

#include "frame/program_state.h"
#include "platform/graph/graph.h"

namespace demoscreen {

void InitGraphics() {
  int driver = frame::GraphicsDriver, mode = frame::GraphicsMode;
  graph::initgraph(&driver, &mode, "");
  frame::GraphicsDriver = static_cast<int16_t>(driver);
  frame::GraphicsMode = static_cast<int16_t>(mode);
}

void EnterGraphics() {
  InitGraphics();
  frame::GraphicsMaxX = static_cast<int16_t>(graph::getmaxx());
  frame::GraphicsMaxY = static_cast<int16_t>(graph::getmaxy());
}

}  // namespace demoscreen
