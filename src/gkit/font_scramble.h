#pragma once
// The 14-byte key that scrambles FY and FYI files and the bitmaps of SMS
// files: stored byte i is the font byte i XOR key[i mod 14].
#include <array>
#include <cstddef>
#include <cstdint>

namespace gkit {

inline constexpr std::array<uint8_t, 14> kFontScrambleKey{0x5A, 0x13, 0xC7, 0x2E, 0x91, 0x4B, 0xF0,
                                                          0x68, 0x0D, 0xB6, 0x37, 0xE2, 0x84, 0x79};

inline void Unscramble(uint8_t* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i) bytes[i] ^= kFontScrambleKey[i % kFontScrambleKey.size()];
}

}  // namespace gkit
