#pragma once
// The PC's code page 437 character sets, rows top to bottom, bit 7 the
// leftmost pixel.
#include <cstdint>

namespace pc {

inline constexpr int kGlyphCount = 256;
extern const uint8_t kFont8x8[kGlyphCount][8];
extern const uint8_t kFont8x14[kGlyphCount][14];
extern const uint8_t kFont8x16[kGlyphCount][16];

}  // namespace pc
