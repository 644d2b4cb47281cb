#pragma once
// The floating-point steps of the Julia set, for both arithmetic policies
// (julia_steps.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

// The window of the complex plane and the constant c of z -> z^2 + c.
struct JuliaWindow {
  fpu::Float32 x_min, x_max, y_min, y_max;
  fpu::Float32 c_real, c_imaginary;
};
extern JuliaWindow JuliaView;
// The window the demonstration draws, whatever the picture's header held.
inline constexpr JuliaWindow kJuliaWindow{fpu::Float32Of(-1.8f),     fpu::Float32Of(1.8f),
                                          fpu::Float32Of(-1.2f),     fpu::Float32Of(1.2f),
                                          fpu::Float32Of(0.108924f), fpu::Float32Of(-0.670487f)};

// The window and its step per pixel.
struct JuliaRaster {
  JuliaWindow view;
  fpu::Float32 dx, dy;
};

inline constexpr int kJuliaIterations = 32;

// dx = (x max - x min) / max_x, dy = (y max - y min) / max_y.
template <class P> JuliaRaster ComputeJuliaRaster(const JuliaWindow& view, int16_t max_x, int16_t max_y);
// The colour of the pixel: 0 when it escapes within 32 iterations, else 1 to
// 6 from the squared modulus of the last one.
template <class P> uint8_t JuliaColour(const JuliaRaster& raster, int16_t column, int16_t row);

}  // namespace fractals
