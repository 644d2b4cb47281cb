#pragma once

#include <cstdint>

namespace picturegen {

// Smooth pseudo-random value noise in [0, 1] over 3D space, the same for
// every run; `seed` picks an independent field.
double ValueNoise(double x, double y, double z, std::uint32_t seed);

// Fractal sum of `octaves` noise layers, each twice as fine and half as strong
// as the one before; in [0, 1].
double FractalNoise(double x, double y, double z, int octaves, std::uint32_t seed);

}  // namespace picturegen
