#pragma once
// Turtle geometry on the logical plane: origin in the middle of the screen,
// y up, headings in degrees counter-clockwise from the positive x axis.
#include "platform/fpu/policy.h"

namespace fractals {

struct TurtleState {
  fpu::Float32 x, y;
  fpu::Float32 Heading;
  fpu::Float32 StepLength;
};
// The one turtle; the figures set its fields directly.
extern TurtleState Turtle;

// The routines, for both arithmetic policies (turtle_routines.cpp).
// Moves StepLength along Heading; draws nothing.
template <class P> void TurtleForward();
template <class P> void TurtleTurn(fpu::Float32 angle);
// The heading from (x1, y1) to (x2, y2), in (-90, 270].
template <class P> fpu::Float32 DirectionOf(fpu::Float32 x1, fpu::Float32 y1, fpu::Float32 x2, fpu::Float32 y2);

// The same from ordinary code, through their call sites.
void TurtleForward();
void TurtleTurn(fpu::Float32 angle);
fpu::Float32 DirectionOf(fpu::Float32 x1, fpu::Float32 y1, fpu::Float32 x2, fpu::Float32 y2);

}  // namespace fractals
