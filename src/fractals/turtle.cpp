/*
 * Holds the one shared turtle and lets code without an arithmetic policy call the turtle routines:
 * each plain function passes its arguments to the call site of the template with its name.
 */
#include "fractals/turtle.h"

#include "platform/fpu/site.h"

namespace fractals {

TurtleState Turtle;

namespace {
FPU_SITE(TurtleForwardSite, TurtleForward, void());
FPU_SITE(TurtleTurnSite, TurtleTurn, void(fpu::Float32));
FPU_SITE(DirectionOfSite, DirectionOf, fpu::Float32(fpu::Float32, fpu::Float32, fpu::Float32, fpu::Float32));
}  // namespace

void TurtleForward() { TurtleForwardSite(); }
void TurtleTurn(fpu::Float32 angle) { TurtleTurnSite(angle); }
fpu::Float32 DirectionOf(fpu::Float32 x1, fpu::Float32 y1, fpu::Float32 x2, fpu::Float32 y2) {
  return DirectionOfSite(x1, y1, x2, y2);
}

}  // namespace fractals
