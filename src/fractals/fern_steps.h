#pragma once
// The floating-point step of the random-iteration fern, for both arithmetic
// policies (fern_steps.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

// x' = a x + b y + e, y' = c x + d y + f.
struct AffineMap {
  fpu::Float32 a, b, c, d, e, f;
};

struct FernPoint {
  fpu::Float32 x, y;
};

// The point scaled to the plane of the screen, truncated toward zero.
struct ScaledPoint {
  int16_t x, y;
};

// Moves the point by the map and scales it: X = x 300 - 50, Y = y 300 - 180.
template <class P> ScaledPoint MoveFernPoint(FernPoint& point, const AffineMap& map);

}  // namespace fractals
