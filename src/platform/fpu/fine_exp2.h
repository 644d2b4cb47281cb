#pragma once
// 2^(k/1024 + g) for an integer k with 2^(k >> 10) a normal double and
// |g| <= 2^-10.5: 2^n 2^(j1/32) 2^(j2/1024) (1 + g G(g)) with k = 1024 n +
// 32 j1 + j2, from two tables of 32 entries and a polynomial of degree 4,
// within 2^-62 relative; and the split of a double x into k/1024 + g.
#include <array>
#include <cstdint>

#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu::math {

namespace fine_exp2 {

template <class P>
inline constexpr auto kCoarse = ToConstants<P, 32>(math_tables::kExp2OfThirtySeconds);
template <class P>
inline constexpr auto kFine = ToConstants<P, 32>(math_tables::kExp2OfThousandTwentyFourths);
template <class P>
inline constexpr auto kCoefficients = ToConstants<P, 1>(math_tables::kExp2FineCoefficients);

// G's coefficients times 2^(-73 (i + 1)), for g taken as g 2^73: every
// product and sum is the unscaled one times a power of two, so it rounds the
// same.
consteval std::array<long double, 4> ScaledCoefficients() {
  std::array<long double, 4> scaled{};
  for (int i = 0; i < 4; ++i) {
    long double c = math_tables::kExp2FineCoefficients[i];
    for (int k = 0; k < 73 * (i + 1); ++k) c *= 0.5L;
    scaled[static_cast<size_t>(i)] = c;
  }
  return scaled;
}

template <class P>
inline constexpr auto kScaledCoefficients = ToConstants<P, 1>(ScaledCoefficients());

// s + s g (c0 + c1 g) + s g^3 (c2 + c3 g) with s = 2^(steps/1024).
template <class P, class Table>
[[gnu::always_inline]] inline R<P> Exp2OfStepsWith(const Table& table, int32_t steps, R<P> g) {
  const R<P> s = (kCoarse<P>.Extended(static_cast<size_t>(steps >> 5) & 31) *
                  kFine<P>.Extended(static_cast<size_t>(steps) & 31)) *
                 PowerOfTwo<P>(steps >> 10);
  return Fused<P>(
      table,
      [](const auto& c, auto s, auto g) {
        const auto g2 = g * g, sg = s * g;
        const auto sg3 = sg * g2;
        return s + (sg * (c.template Get<0>() + c.template Get<1>() * g) +
                    sg3 * (c.template Get<2>() + c.template Get<3>() * g));
      },
      s, g);
}

}  // namespace fine_exp2

inline bool StepsInRange(int32_t steps) { return static_cast<uint32_t>((steps >> 10) + 1022) <= 2045; }

template <class P>
[[gnu::always_inline]] inline R<P> Exp2OfSteps(int32_t steps, R<P> g) {
  return fine_exp2::Exp2OfStepsWith(fine_exp2::kCoefficients<P>, steps, g);
}

// The same with g given as g 2^73.
template <class P>
[[gnu::always_inline]] inline R<P> Exp2OfScaledSteps(int32_t steps, R<P> scaled_g) {
  return fine_exp2::Exp2OfStepsWith(fine_exp2::kScaledCoefficients<P>, steps, scaled_g);
}

// round(1024 x) for x with a double's significand and |x| < 2^-10.
inline int32_t StepsOfSmall(emu::Ext80 bits) {
  if ((bits.sign_exponent & 0x7FFF) < kExponentBias - 11) return 0;  // |1024 x| < 1/2
  return (bits.sign_exponent & kSignBit) != 0 ? -1 : 1;
}

// x = steps/1024 + g with |g| <= 2^-11, in integers, g as g 2^73: for x
// with a double's significand and 2^-10 <= |x| < 1024.
struct Steps {
  int32_t steps;
  int64_t scaled_remainder;
};

inline Steps SplitSteps(emu::Ext80 bits) {
  const int shift = 53 - ((bits.sign_exponent & 0x7FFF) - kExponentBias);  // 1024 |x| = significand 2^-shift
  const uint64_t steps = ((bits.significand >> (shift - 1)) + 1) >> 1;
  // Modulo 2^64 the remainder is exact, below 2^(shift - 1) in magnitude.
  const int64_t remainder = static_cast<int64_t>(bits.significand - (steps << shift)) * (int64_t{1} << (63 - shift));
  const int32_t steps32 = static_cast<int32_t>(steps);
  return (bits.sign_exponent & kSignBit) != 0 ? Steps{-steps32, -remainder} : Steps{steps32, remainder};
}

}  // namespace fpu::math
