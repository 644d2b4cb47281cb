#pragma once
// Payne-Hanek reduction of large arguments by pi/2, in integer arithmetic:
// the same steps in both policies, exact to far more bits than an extended
// result needs.
#include <bit>
#include <cstdint>

#include "platform/fpu/math_tables.h"

namespace fpu::math {

// 64 bits of 2/pi from bit `first` on (bit 1 is the first after the point);
// bits before bit 1 are 0.
inline uint64_t TwoOverPiBits(int first) {
  const int offset = first - 1;
  if (offset <= -64) return 0;
  if (offset < 0) return math_tables::kTwoOverPiBits[0] >> -offset;
  const int word = offset >> 6, shift = offset & 63;
  const uint64_t high = math_tables::kTwoOverPiBits[word];
  if (shift == 0) return high;
  return high << shift | math_tables::kTwoOverPiBits[word + 1] >> (64 - shift);
}

// m * 2^scale = (4j + quadrant + f) * pi/2 with |f| <= 1/2; f is returned
// as sign, significand (top bit set) and exponent: |f| = significand *
// 2^(exponent - 63). f is 0 when significand is 0.
struct LargeReduction {
  unsigned quadrant;
  bool negative;
  uint64_t significand;
  int exponent;
};

inline LargeReduction ReduceLarge(uint64_t m, int scale) {
  using u128 = unsigned __int128;
  // Bits of 2/pi weighted 2^(scale - i) with i < scale - 1 add multiples of
  // 4 m and drop out; a window of 256 bits from there leaves the fraction
  // exact to about 2^-190.
  const int first = scale - 1;
  uint64_t window[4];
  for (int k = 0; k < 4; ++k) window[k] = TwoOverPiBits(first + 64 * k);
  // product = m * window, five words, most significant first.
  uint64_t product[5];
  u128 carry = 0;
  for (int k = 3; k >= 0; --k) {
    const u128 t = static_cast<u128>(m) * window[k] + carry;
    product[k + 1] = static_cast<uint64_t>(t);
    carry = t >> 64;
  }
  product[0] = static_cast<uint64_t>(carry);
  // The product times 2^-254 is x * 2/pi: bits 254 and 255 are the quadrant,
  // the 192 bits below them the leading part of the fraction.
  LargeReduction result{static_cast<unsigned>(product[1] >> 62), false, 0, 0};
  uint64_t f[3] = {product[1] << 2 | product[2] >> 62, product[2] << 2 | product[3] >> 62,
                   product[3] << 2 | product[4] >> 62};
  if (f[0] >> 63) {
    result.quadrant = (result.quadrant + 1) & 3;
    result.negative = true;
    // 1 - f, as the 192-bit two's complement.
    f[2] = ~f[2] + 1;
    f[1] = ~f[1] + (f[2] == 0 ? 1 : 0);
    f[0] = ~f[0] + (f[2] == 0 && f[1] == 0 ? 1 : 0);
  }
  int exponent = -1;
  while (f[0] == 0 && (f[1] != 0 || f[2] != 0)) {
    f[0] = f[1];
    f[1] = f[2];
    f[2] = 0;
    exponent -= 64;
  }
  if (f[0] == 0) return result;
  const int shift = std::countl_zero(f[0]);
  result.significand = shift ? (f[0] << shift | f[1] >> (64 - shift)) : f[0];
  result.exponent = exponent - shift;
  return result;
}

}  // namespace fpu::math
