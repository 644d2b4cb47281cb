#pragma once
// The floating-point step of the twin dragon, for both arithmetic policies
// (dragon_steps.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

struct DragonSegment {
  fpu::Float32 x0, y0, x2, y2;
  int16_t sign;  // the side the corner bends to
};

// The corner P1 of the right-angled isosceles triangle on P0 P2, found with
// the turtle, and the three points truncated toward zero.
struct DragonCorner {
  fpu::Float32 x1, y1;
  int16_t x[3], y[3];
};

template <class P> DragonCorner FindDragonCorner(const DragonSegment& segment);

}  // namespace fractals
