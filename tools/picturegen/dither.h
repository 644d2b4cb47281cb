#pragma once

#include <cstdint>
#include <span>

namespace picturegen {

// Ordered (4 x 4 Bayer) threshold in (0, 1) for a pixel.
float DitherThreshold(int x, int y);

// True with the given coverage (0 to 1), spread evenly over neighbouring pixels.
bool DitherCovers(float coverage, int x, int y);

// Palette index for a position along a ramp of palette indices: position 0 is
// ramp[0], position ramp.size() - 1 the last entry; between two entries the
// pixel takes one or the other so that the mix matches the position. Positions
// outside the ramp are clamped.
std::uint8_t DitherRamp(std::span<const std::uint8_t> ramp, float position, int x, int y);

}  // namespace picturegen
