// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/fern_steps.h"

namespace fractals {

// Applies one map to the point in place and returns where to plot it. The new coordinates are
// rounded to Float32 before they are scaled.
template <class P>
ScaledPoint MoveFernPoint(FernPoint& point, const AffineMap& map) {
  using R = fpu::Real<P>;
  // Both old coordinates are taken first, because point.x is overwritten before point.y is
  // computed.
  const R x(point.x), y(point.y);
  point.x = (R(map.a) * x + R(map.b) * y + R(map.e)).ToFloat32();
  point.y = (R(map.c) * x + R(map.d) * y + R(map.f)).ToFloat32();
  const R scale = fpu::Lit<P>(300.0);
  // The point (0.5, 0.5) gives (100, -30).
  return ScaledPoint{(R(point.x) * scale - fpu::Lit<P>(50.0)).TruncToInt16(),
                     (R(point.y) * scale - fpu::Lit<P>(180.0)).TruncToInt16()};
}

template ScaledPoint MoveFernPoint<FPU_POLICY>(FernPoint&, const AffineMap&);

}  // namespace fractals
