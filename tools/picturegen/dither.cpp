/*
 * Turns fractional coverage and ramp positions into a choice for each pixel by comparing them with
 * a repeating threshold grid, without any state.
 */
#include "dither.h"

#include <algorithm>
#include <cmath>

namespace picturegen {

float DitherThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The half step puts the thresholds at 0.03125 to 0.96875, so coverage 0 covers no pixel and
  // coverage 1 covers every one.
  return (static_cast<float>(kBayer[y & 3][x & 3]) + 0.5f) / 16.0f;
}

bool DitherCovers(float coverage, int x, int y) { return coverage > DitherThreshold(x, y); }

std::uint8_t DitherRamp(std::span<const std::uint8_t> ramp, float position, int x, int y) {
  const float last = static_cast<float>(ramp.size() - 1);
  const float clamped = std::clamp(position, 0.0f, last);
  const float lower = std::floor(clamped);
  const auto index = static_cast<std::size_t>(lower);
  if (index + 1 >= ramp.size()) return ramp.back();
  return DitherCovers(clamped - lower, x, y) ? ramp[index + 1] : ramp[index];
}

}  // namespace picturegen
