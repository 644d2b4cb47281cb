#pragma once
// The power function's fast path, for the arguments of nearly every call:
// x a positive normal double, y a double with 2^-22 <= |y| < 8, and a
// result between 2^-1022 and 2^1024.
//
// log2 x = e + log2(1/r) + log2(1 + u) as in double_log2.h, y e exact. The
// multiple k of 2^-10 nearest y log2 x is estimated in integers from the
// bits alone, in parallel with the extended arithmetic, which then only
// computes the remainder
//   g = ((y e - k/1024) + y log2(1/r)) + y log2(1 + u),   |g| <= 2^-10.5,
// to about 2^-62 absolute, and 2^(k/1024 + g) as in fine_exp2.h. Nothing
// branches on the data, and both arguments are loaded as doubles.
#include <bit>
#include <cstdint>

#include "platform/fpu/double_log2.h"
#include "platform/fpu/fine_exp2.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu::math {

// x positive and y as FastPower needs them.
inline bool FitsFastPower(emu::Ext80 x_bits, emu::Ext80 y_bits) {
  const unsigned x_offset = x_bits.sign_exponent - (kExponentBias - 1022u);  // the sign bit makes it large
  const unsigned y_offset = (y_bits.sign_exponent & 0x7FFFu) - (kExponentBias - 22u);
  return x_offset <= 2045 && HasDoubleSignificand(x_bits) && y_offset <= 24 && HasDoubleSignificand(y_bits);
}

namespace fast_power {

// round(1024 y log2 x) to within 0.62, in fixed point: log2 x to 2^-20
// with log2(1 + u) taken as u log2(e), which errs by at most y u^2 = 2^-13.5.
inline int32_t EstimateSteps(uint64_t x_significand, const DoubleLog2Reduction& reduced, emu::Ext80 y_bits) {
  const auto [t, halve, e] = reduced;
  const int64_t m = static_cast<int64_t>(x_significand >> (32 + halve));  // m' 2^31
  const int64_t log2_x = (int64_t{e} << 20) + math_tables::kDoubleLog2Offset[t] +
                         ((m * math_tables::kDoubleLog2Slope[t]) >> 39);  // 2^20 log2 x, below 2^31
  // 1024 y log2 x = log2_x (y significand >> 32) 2^(y exponent - 41).
  const int64_t product = log2_x * static_cast<int64_t>(y_bits.significand >> 32);
  const int shift = 41 - ((y_bits.sign_exponent & 0x7FFF) - kExponentBias);  // 39 to 63
  const int32_t steps = static_cast<int32_t>(((product >> (shift - 1)) + 1) >> 1);
  return (y_bits.sign_exponent & kSignBit) != 0 ? -steps : steps;
}

}  // namespace fast_power

// The reduction of x and the estimated multiple of 2^-10.
struct PowerSteps {
  DoubleLog2Reduction x;
  int32_t steps;
};

inline PowerSteps ReduceFastPower(emu::Ext80 x_bits, emu::Ext80 y_bits) {
  const DoubleLog2Reduction x = ReduceDoubleLog2(x_bits);
  return {x, fast_power::EstimateSteps(x_bits.significand, x, y_bits)};
}

// With StepsInRange(reduced.steps).
template <class P>
[[gnu::always_inline]] inline R<P> FastPower(const PowerSteps& reduced, emu::Ext80 x_bits, emu::Ext80 y_bits) {
  const int32_t steps = reduced.steps;
  const R<P> y = ExactDouble<P>(y_bits);

  // y log2(1 + u) = y u Q(u) = y' u' Q'(u') with u' = u 2^65, y' = y 2^-65:
  // y' u' (q0 + q1 u') + y' u'^3 (q2 + q3 u') + y' u'^5 (q4 + q5 u' + q6 u'^2).
  const R<P> y_log = Fused<P>(
      double_log2::kScaledCoefficients<P>,
      [](const auto& q, auto y, auto u) {
        const auto u2 = u * u, yu = y * u;
        const auto yu3 = yu * u2;
        const auto yu5 = yu3 * u2;
        return (yu * (q.template Get<0>() + q.template Get<1>() * u) +
                yu3 * (q.template Get<2>() + q.template Get<3>() * u)) +
               yu5 * ((q.template Get<4>() + q.template Get<5>() * u) + q.template Get<6>() * u2);
      },
      ExactDouble<P>(emu::Ext80{y_bits.significand, static_cast<uint16_t>(y_bits.sign_exponent - 65)}),
      R<P>(ScaledRemainder(x_bits, reduced.x)));
  const R<P> near = y * R<P>(reduced.x.e) - R<P>(steps) * Lit<P>(0x1p-10L);
  const R<P> g = (near + y * DoubleLog2OfScale<P>(reduced.x)) + y_log;

  return Exp2OfSteps(steps, g);
}

}  // namespace fpu::math
