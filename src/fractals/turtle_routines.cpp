// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/c_arithmetic.h"
#include "fractals/turtle.h"
#include "platform/fpu/math.h"

namespace fractals {

namespace {
template <class P>
fpu::Real<P> DegreesToRadians() {
  return fpu::Lit<P>(0.017453292);
}
template <class P>
fpu::Real<P> RadiansToDegrees() {
  return fpu::Lit<P>(57.295779);
}
}  // namespace

template <class P>
void TurtleForward() {
  using R = fpu::Real<P>;
  // Sine and cosine share this one angle. At heading 90 and step 80, x stays practically unchanged
  // and y grows by 80.
  const R radians = AsDouble(R(Turtle.Heading) * DegreesToRadians<P>());
  const R step(Turtle.StepLength);
  Turtle.x = (R(Turtle.x) + AsDouble(fpu::Cos(radians)) * step).ToFloat32();
  Turtle.y = (R(Turtle.y) + AsDouble(fpu::Sin(radians)) * step).ToFloat32();
}

template <class P>
void TurtleTurn(fpu::Float32 angle) {
  using R = fpu::Real<P>;
  // The sum is not brought back into one circle: 350 + 20 stays 370, which sine and cosine accept.
  Turtle.Heading = (R(Turtle.Heading) + R(angle)).ToFloat32();
}

template <class P>
fpu::Float32 DirectionOf(fpu::Float32 x1, fpu::Float32 y1, fpu::Float32 x2, fpu::Float32 y2) {
  using R = fpu::Real<P>;
  const R dx = R(x2) - R(x1), dy = R(y2) - R(y1);
  // A vertical line would divide by zero below. Two equal points also end here and give 270.
  if (dx == fpu::Lit<P>(0.0)) return (dy > fpu::Lit<P>(0.0) ? fpu::Lit<P>(90.0) : fpu::Lit<P>(270.0)).ToFloat32();
  fpu::Float32 heading = (AsDouble(fpu::Atan(AsDouble(dy / dx))) * RadiansToDegrees<P>()).ToFloat32();
  // The arctangent covers only the right half-plane, so a line running left needs half a turn
  // more: from (0, 0) to (-1, 1) it gives -45, corrected to 135.
  if (R(x1) > R(x2)) heading = (R(heading) + fpu::Lit<P>(180.0)).ToFloat32();
  return heading;
}

template void TurtleForward<FPU_POLICY>();
template void TurtleTurn<FPU_POLICY>(fpu::Float32);
template fpu::Float32 DirectionOf<FPU_POLICY>(fpu::Float32, fpu::Float32, fpu::Float32, fpu::Float32);

}  // namespace fractals
