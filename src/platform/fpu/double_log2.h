#pragma once
// log2 of a positive normal value whose significand has at most 53 bits,
// such as every double: x = 2^e m' with m' = m or m/2 so that
// |log2 m'| <= 1/2, and m' = (1 + u) / r for a tabulated 11-bit r near 1/m'
// (1 itself next to 1): u = m' r - 1 is exact, a product of 53 and 11 bits
// less 1, and |u| <= 2^-8, taken in integers. Then log2 x = e + (log2(1/r)
// + u Q(u)), within 2^-63 relative: the table's r = 1 next to 1 leaves no
// cancellation.
#include <array>
#include <cstdint>

#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu::math {

inline bool HasDoubleSignificand(emu::Ext80 bits) {
  return (bits.significand >> 63) != 0 && (bits.significand & 0x7FF) == 0;
}

// Positive, normal, with a double's significand: DoubleLog2's arguments.
inline bool FitsDoubleLog2(emu::Ext80 bits) {
  return bits.sign_exponent - 1u < 0x7FFEu && HasDoubleSignificand(bits);
}

// x = 2^e m' with m' in [1 + t/256, 1 + (t + 1)/256), halved from t =
// kDoubleLog2SplitIndex on.
struct DoubleLog2Reduction {
  size_t t;
  unsigned halve;
  int32_t e;
};

inline DoubleLog2Reduction ReduceDoubleLog2(emu::Ext80 bits) {
  const size_t t = static_cast<size_t>(bits.significand >> 55) & 255;
  const unsigned halve = t >= math_tables::kDoubleLog2SplitIndex;
  return {t, halve, (bits.sign_exponent & 0x7FFF) - kExponentBias + static_cast<int32_t>(halve)};
}

// u 2^65 as an integer: with m = significand 2^-63 and R = r 2^12, the
// product (m 2^52) R is 2^(64 + halve) (1 + u), so modulo 2^64 it is
// 2^(64 + halve) u, below 2^57 in magnitude.
inline int64_t ScaledRemainder(emu::Ext80 bits, const DoubleLog2Reduction& reduced) {
  const uint64_t product = (bits.significand >> 11) * math_tables::kDoubleLog2Scale[reduced.t];
  return static_cast<int64_t>(product << (1 - reduced.halve));
}

namespace double_log2 {

// Q's coefficients times 2^(-65 (i + shift)), for polynomials in u 2^65:
// every product and sum is the unscaled one times a power of two, so it
// rounds the same.
consteval std::array<long double, 7> Scaled(int shift) {
  std::array<long double, 7> scaled{};
  for (int i = 0; i < 7; ++i) {
    long double c = math_tables::kDoubleLog2Coefficients[i];
    for (int k = 0; k < 65 * (i + shift); ++k) c *= 0.5L;
    scaled[static_cast<size_t>(i)] = c;
  }
  return scaled;
}

template <class P>
inline constexpr auto kLog2OfScale = ToConstants<P, 256>(math_tables::kDoubleLog2OfScale);
template <class P>
inline constexpr auto kScaledCoefficients = ToConstants<P, 2>(Scaled(0));
template <class P>
inline constexpr auto kScaledProductCoefficients = ToConstants<P, 2>(Scaled(1));

}  // namespace double_log2

// log2(1/r), exact to 64 bits.
template <class P>
R<P> DoubleLog2OfScale(const DoubleLog2Reduction& reduced) {
  return double_log2::kLog2OfScale<P>.Extended(reduced.t);
}

// log2 x = e + (log2(1/r) + u Q(u)) with u Q(u) = (u 2^65) Q'(u 2^65).
template <class P>
[[gnu::always_inline]] inline R<P> DoubleLog2(emu::Ext80 bits) {
  const DoubleLog2Reduction reduced = ReduceDoubleLog2(bits);
  return R<P>(reduced.e) + Fused<P>(
                               double_log2::kScaledProductCoefficients<P>,
                               [](const auto& q, auto log_of_scale, auto u) {
                                 return log_of_scale + u * Estrin<7>(u, q);
                               },
                               DoubleLog2OfScale<P>(reduced), R<P>(ScaledRemainder(bits, reduced)));
}

}  // namespace fpu::math
