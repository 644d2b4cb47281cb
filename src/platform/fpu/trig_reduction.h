#pragma once
// Payne-Hanek reduction of arguments by pi/2 in integer arithmetic, the
// same steps in both policies: x = (4j + quadrant) pi/2 + r with
// |r| <= pi/4, r exact to about 2^-125 relative and rounded once to 64 bits.
#include <bit>
#include <cstdint>

#include "platform/fpu/math_tables.h"

namespace fpu::math {

// r = (negative ? -1 : 1) significand 2^(exponent - 63), significand with
// its top bit set; r is 0 when significand is 0.
struct Reduction {
  unsigned quadrant;
  bool negative;
  uint64_t significand;
  int exponent;
};

using u128 = unsigned __int128;

inline u128 Join(uint64_t high, uint64_t low) { return static_cast<u128>(high) << 64 | low; }

// r = f pi/2 for the fraction f = (high + low 2^-64) 2^(exponent - 63) of a
// quarter turn, high with its top bit set: the product is exact to 3 units
// of 2^-128 relative before its rounding to 64 bits.
inline Reduction ScaleByPiOver2(unsigned quadrant, bool negative, uint64_t high, uint64_t low, int exponent) {
  const uint64_t pi_high = math_tables::kPiOver2Bits[0], pi_low = math_tables::kPiOver2Bits[1];
  u128 product = static_cast<u128>(high) * pi_high +
                 (static_cast<u128>(high) * pi_low >> 64) + (static_cast<u128>(low) * pi_high >> 64);
  // product * 2^(exponent - 126) is r.
  const unsigned shift = static_cast<unsigned>(~product >> 127);
  product <<= shift;
  uint64_t significand = static_cast<uint64_t>(product >> 64) + (static_cast<uint64_t>(product) >> 63);
  int r_exponent = exponent + 1 - static_cast<int>(shift);
  if (significand == 0) {  // rounded up to the next power of two
    significand = uint64_t{1} << 63;
    ++r_exponent;
  }
  return {quadrant, negative, significand, r_exponent};
}

// A fraction of a quarter turn, 192 bits, and its quadrant.
struct Fraction {
  uint64_t f3;
  u128 rest;  // the 128 bits below f3
  unsigned quadrant;
  bool negative;
};

// Takes 1 - f for a fraction f of at least 1/2 (top bit of f3 set), so that
// |f| <= 1/2 and the quadrant moves up by one.
inline Fraction Centre(uint64_t f3, u128 rest, unsigned quadrant) {
  const uint64_t flip = 0 - (f3 >> 63);
  rest = (rest ^ Join(flip, flip)) + (flip & 1);
  f3 = (f3 ^ flip) + ((flip & 1) & static_cast<uint64_t>(rest == 0));
  return {f3, rest, (quadrant + static_cast<unsigned>(flip & 1)) & 3, flip != 0};
}

// The top 128 bits of the 192-bit value f3:rest shifted left by lead < 64.
inline u128 Leading128(uint64_t f3, u128 rest, int lead) {
  return Join(f3, static_cast<uint64_t>(rest >> 64)) << lead | (static_cast<uint64_t>(rest) >> 1) >> (63 - lead);
}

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

// |x| = m 2^scale, m's top bit set, any scale of a finite extended value.
inline Reduction ReduceLarge(uint64_t m, int scale) {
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
  const Fraction f = Centre(product[1] << 2 | product[2] >> 62,
                            Join(product[2] << 2 | product[3] >> 62, product[3] << 2 | product[4] >> 62),
                            static_cast<unsigned>(product[1] >> 62));
  uint64_t words[3] = {f.f3, static_cast<uint64_t>(f.rest >> 64), static_cast<uint64_t>(f.rest)};
  int exponent = -1;
  while (words[0] == 0 && (words[1] != 0 || words[2] != 0)) {
    words[0] = words[1];
    words[1] = words[2];
    words[2] = 0;
    exponent -= 64;
  }
  if (words[0] == 0) return {f.quadrant, f.negative, 0, 0};
  const int lead = std::countl_zero(words[0]);
  const u128 top = Leading128(words[0], Join(words[1], words[2]), lead);
  return ScaleByPiOver2(f.quadrant, f.negative, static_cast<uint64_t>(top >> 64), static_cast<uint64_t>(top),
                        exponent - lead);
}

}  // namespace fpu::math
