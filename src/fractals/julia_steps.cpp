// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/julia_steps.h"

namespace fractals {

// Both steps are rounded to Float32 once. A zero max_x or max_y would divide by zero.
template <class P>
JuliaRaster ComputeJuliaRaster(const JuliaWindow& view, int16_t max_x, int16_t max_y) {
  using R = fpu::Real<P>;
  return JuliaRaster{view, ((R(view.x_max) - R(view.x_min)) / R(max_x)).ToFloat32(),
                     ((R(view.y_max) - R(view.y_min)) / R(max_y)).ToFloat32()};
}

template <class P>
uint8_t JuliaColour(const JuliaRaster& raster, int16_t column, int16_t row) {
  using R = fpu::Real<P>;
  const R c_real(raster.view.c_real), c_imaginary(raster.view.c_imaginary), two = fpu::Lit<P>(2.0);
  const R bound = fpu::Lit<P>(4.0);
  fpu::Float32 zx = (R(column) * R(raster.dx) + R(raster.view.x_min)).ToFloat32();
  // Rows count downward while y grows upward, so row 0 lies on y_max.
  fpu::Float32 zy = (R(raster.view.y_max) - R(row) * R(raster.dy)).ToFloat32();
  fpu::Float32 x2{}, y2{};
  int n = 0;
  // x2 and y2 start at zero, so the first pass always runs; the sum tested belongs to the z that
  // entered the previous pass.
  while (n < kJuliaIterations && R(x2) + R(y2) < bound) {
    const R x(zx), y(zy);
    x2 = (x * x).ToFloat32();
    y2 = (y * y).ToFloat32();
    zy = ((x * two) * y + c_imaginary).ToFloat32();
    zx = (R(x2) - R(y2) + c_real).ToFloat32();
    ++n;
  }
  if (n < kJuliaIterations) return 0;
  // The sum is scaled, truncated and folded into 1 to 6: 0.5 gives 3, then colour 4.
  return static_cast<uint8_t>(((R(x2) + R(y2)) * fpu::Lit<P>(6.0)).TruncToInt16() % 6 + 1);
}

template JuliaRaster ComputeJuliaRaster<FPU_POLICY>(const JuliaWindow&, int16_t, int16_t);
template uint8_t JuliaColour<FPU_POLICY>(const JuliaRaster&, int16_t, int16_t);

}  // namespace fractals
