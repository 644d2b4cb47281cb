/*
 * Hashes integer lattice corners to fixed values, blends the eight around a point, and sums such
 * layers at doubling frequency. No table or state is kept, so a point and seed give the same value
 * whatever the order of calls.
 */
#include "noise.h"

#include <cmath>

namespace picturegen {
namespace {

double LatticeValue(std::int64_t x, std::int64_t y, std::int64_t z, std::uint32_t seed) {
  std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
  h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
  h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull;
  h ^= seed * 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  // Keeps 24 bits and divides by their maximum, so both 0 and 1 can occur.
  return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

}  // namespace

double ValueNoise(double x, double y, double z, std::uint32_t seed) {
  // Floor and not a plain cast, so that -0.25 falls in cell -1 with fraction 0.75.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const double fz = std::floor(z);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const auto iz = static_cast<std::int64_t>(fz);
  const double tx = Fade(x - fx);
  const double ty = Fade(y - fy);
  const double tz = Fade(z - fz);
  double plane[2];
  for (int dz = 0; dz < 2; ++dz) {
    const double near_row = Lerp(LatticeValue(ix, iy, iz + dz, seed), LatticeValue(ix + 1, iy, iz + dz, seed), tx);
    const double far_row =
        Lerp(LatticeValue(ix, iy + 1, iz + dz, seed), LatticeValue(ix + 1, iy + 1, iz + dz, seed), tx);
    plane[dz] = Lerp(near_row, far_row, ty);
  }
  return Lerp(plane[0], plane[1], tz);
}

double FractalNoise(double x, double y, double z, int octaves, std::uint32_t seed) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int octave = 0; octave < octaves; ++octave) {
    // Octave n uses seed + n, so calls whose seeds lie closer than their octave count share
    // lattice fields.
    sum += weight * ValueNoise(x, y, z, seed + static_cast<std::uint32_t>(octave));
    total += weight;
    weight *= 0.5;
    x *= 2.0;
    y *= 2.0;
    z *= 2.0;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the range; octaves must be at
  // least 1.
  return sum / total;
}

}  // namespace picturegen
