// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/hilbert_steps.h"

#include "fractals/c_arithmetic.h"
#include "platform/fpu/math.h"

namespace fractals {

// Computes the step length of the curve, 400 / 64 = 6.25, and moves its pen leg by leg. The
// caller's HilbertPen must be kept between calls, as it links the segments into one line.
template <class P>
fpu::Float32 HilbertStep() {
  return (fpu::Lit<P>(400.0) / AsDouble(fpu::Pow(fpu::Lit<P>(2.0), fpu::Lit<P>(6.0)))).ToFloat32();
}

template <class P>
HilbertSegment HilbertLeg(HilbertPen& pen, fpu::Float32 dx, fpu::Float32 dy, int16_t sign) {
  using R = fpu::Real<P>;
  if (sign < 0) {
    pen.cx = (R(pen.cx) - R(dx)).ToFloat32();
    pen.cy = (R(pen.cy) - R(dy)).ToFloat32();
  } else {
    pen.cx = (R(pen.cx) + R(dx)).ToFloat32();
    pen.cy = (R(pen.cy) + R(dy)).ToFloat32();
  }
  // Only the drawn ends are truncated; the pen keeps its fraction, so the loss does not add up.
  // From -200 a step of 6.25 gives -193.75, drawn at -193, and the next -187.5, drawn at -187.
  const HilbertSegment segment{R(pen.px).TruncToInt16(), R(pen.py).TruncToInt16(), R(pen.cx).TruncToInt16(),
                               R(pen.cy).TruncToInt16()};
  pen.px = pen.cx;
  pen.py = pen.cy;
  return segment;
}

template fpu::Float32 HilbertStep<FPU_POLICY>();
template HilbertSegment HilbertLeg<FPU_POLICY>(HilbertPen&, fpu::Float32, fpu::Float32, int16_t);

}  // namespace fractals
