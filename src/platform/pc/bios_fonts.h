#pragma once

#include <cstdint>

namespace pc {

// The adapter's character sets in the IBM PC code page: rows top to bottom,
// bit 7 = leftmost pixel. 8 x 14 is the EGA text and teletype font, 8 x 8 the
// graphics library's default font.
inline constexpr int kGlyphCount = 256;
extern const std::uint8_t kFont8x8[kGlyphCount][8];
extern const std::uint8_t kFont8x14[kGlyphCount][14];
extern const std::uint8_t kFont8x16[kGlyphCount][16];

}  // namespace pc
