#pragma once
// 2^(k/1024 + g) for an integer k with 2^(k >> 10) a normal double and
// |g| <= 2^-10.5: 2^n 2^(j1/32) 2^(j2/1024) (1 + g G(g)) with k = 1024 n +
// 32 j1 + j2, from two tables of 32 entries and a polynomial of degree 4,
// within 2^-62 relative.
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

}  // namespace fine_exp2

inline bool StepsInRange(int32_t steps) { return static_cast<uint32_t>((steps >> 10) + 1022) <= 2045; }

// s + s g (c0 + c1 g) + s g^3 (c2 + c3 g) with s = 2^(steps/1024).
template <class P>
[[gnu::always_inline]] inline R<P> Exp2OfSteps(int32_t steps, R<P> g) {
  using namespace fine_exp2;
  const R<P> s = (kCoarse<P>.Extended(static_cast<size_t>(steps >> 5) & 31) *
                  kFine<P>.Extended(static_cast<size_t>(steps) & 31)) *
                 PowerOfTwo<P>(steps >> 10);
  return Fused<P>(
      kCoefficients<P>,
      [](const auto& c, auto s, auto g) {
        const auto g2 = g * g, sg = s * g;
        const auto sg3 = sg * g2;
        return s + (sg * (c.template Get<0>() + c.template Get<1>() * g) +
                    sg3 * (c.template Get<2>() + c.template Get<3>() * g));
      },
      s, g);
}

// round(1024 x) for x with a double's significand and |x| < 1024.
inline int32_t StepsOf(emu::Ext80 bits) {
  const int shift = 53 - ((bits.sign_exponent & 0x7FFF) - kExponentBias);  // 1024 x = significand 2^-shift
  if (shift > 64) return 0;  // |1024 x| < 1/2
  const int32_t steps = static_cast<int32_t>(((bits.significand >> (shift - 1)) + 1) >> 1);
  return (bits.sign_exponent & kSignBit) != 0 ? -steps : steps;
}

}  // namespace fpu::math
