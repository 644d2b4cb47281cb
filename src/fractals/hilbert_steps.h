#pragma once
// The floating-point steps of the Hilbert curve, for both arithmetic
// policies (hilbert_steps.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

// The previous and the current point of the polyline.
struct HilbertPen {
  fpu::Float32 px, py, cx, cy;
};

struct HilbertSegment {
  int16_t x0, y0, x1, y1;  // truncated toward zero
};

// 400 / 2^6.
template <class P> fpu::Float32 HilbertStep();
// C = C + sign x (dx, dy); the segment P -> C; then P = C.
template <class P> HilbertSegment HilbertLeg(HilbertPen& pen, fpu::Float32 dx, fpu::Float32 dy, int16_t sign);

}  // namespace fractals
