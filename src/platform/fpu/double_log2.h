#pragma once
// log2 of a positive normal value whose significand has at most 53 bits,
// such as every double: x = 2^e m' with m' = m or m/2 so that
// |log2 m'| <= 1/2, and m' = (1 + u) / r for a tabulated 11-bit r near 1/m'
// (1 itself next to 1): u = m' r - 1 is exact, a product of 53 and 11 bits
// less 1, and |u| <= 2^-8. Then log2 x = e + (log2(1/r) + u Q(u)), within
// 2^-63 relative: the table's r = 1 next to 1 leaves no cancellation.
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

namespace double_log2 {

consteval std::array<long double, 256> Scales() {
  std::array<long double, 256> scales{};
  for (size_t t = 0; t < 256; ++t) scales[t] = math_tables::kDoubleLog2Scale[t] * 0x1p-12L;
  return scales;
}

template <class P>
inline constexpr auto kScales = ToConstants<P, 0>(Scales());
template <class P>
inline constexpr auto kLog2OfScale = ToConstants<P, 256>(math_tables::kDoubleLog2OfScale);
template <class P>
inline constexpr auto kCoefficients = ToConstants<P, 2>(math_tables::kDoubleLog2Coefficients);

}  // namespace double_log2

// m' and r, whose product less 1 is u, exact.
template <class P>
struct DoubleLog2Factors {
  R<P> m, r;
};

template <class P>
[[gnu::always_inline]] inline DoubleLog2Factors<P> DoubleLog2FactorsOf(emu::Ext80 bits,
                                                                       const DoubleLog2Reduction& reduced) {
  return {ExactDouble<P>(emu::Ext80{bits.significand, static_cast<uint16_t>(kExponentBias - reduced.halve)}),
          double_log2::kScales<P>.Double(reduced.t)};
}

// log2(1/r), exact to 64 bits.
template <class P>
R<P> DoubleLog2OfScale(const DoubleLog2Reduction& reduced) {
  return double_log2::kLog2OfScale<P>.Extended(reduced.t);
}

template <class P>
[[gnu::always_inline]] inline R<P> DoubleLog2(emu::Ext80 bits) {
  const DoubleLog2Reduction reduced = ReduceDoubleLog2(bits);
  const DoubleLog2Factors<P> f = DoubleLog2FactorsOf<P>(bits, reduced);
  return R<P>(reduced.e) + Fused<P>(
                               double_log2::kCoefficients<P>,
                               [](const auto& q, auto m, auto r, auto one, auto log_of_scale) {
                                 const auto u = m * r - one;
                                 return log_of_scale + u * Estrin<7>(u, q);
                               },
                               f.m, f.r, Lit<P>(1.0), DoubleLog2OfScale<P>(reduced));
}

}  // namespace fpu::math
