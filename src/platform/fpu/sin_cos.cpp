// Sine and cosine: reduction by pi/2 (Cody-Waite below 2^20, Payne-Hanek
// above), then a polynomial for sin or cos on [-pi/4, pi/4].
#include <array>

#include "platform/fpu/math.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"
#include "platform/fpu/trig_reduction.h"

namespace fpu {
namespace {

using math::R;

template <class P>
inline constexpr auto kSinCoefficients = math::ToPolicy<P>(math_tables::kSinCoefficients);
template <class P>
inline constexpr auto kCosCoefficients = math::ToPolicy<P>(math_tables::kCosCoefficients);

// x = quadrant * pi/2 + r (mod 2 pi), |r| <= pi/4 + a little.
template <class P>
struct Reduced {
  R<P> r;
  unsigned quadrant;
};

template <class P>
[[gnu::noinline]] Reduced<P> ReduceLargeArgument(R<P> x) {
  const math::Unpacked u = math::Unpack(x.Bits());
  const math::LargeReduction reduction = math::ReduceLarge(u.significand, u.exponent - 63);
  R<P> r;
  if (reduction.significand != 0)
    r = math::FromParts<P>(reduction.negative, reduction.significand, reduction.exponent) *
        Lit<P>(math_tables::kPiOver2);
  if (u.negative) return {-r, (0u - reduction.quadrant) & 3};
  return {r, reduction.quadrant};
}

// For |x| below 2^20: the multiplier k is below 2^20, so k times the first two
// parts of pi/2 (44 bits each) is exact.
template <class P>
[[gnu::always_inline]] inline Reduced<P> ReduceModerateArgument(R<P> x) {
  const R<P> round_to_integer = Lit<P>(0xC000000000000000p0L);  // 1.5 * 2^63
  const R<P> k = (x * Lit<P>(math_tables::kTwoOverPi) + round_to_integer) - round_to_integer;
  const R<P> r = ((x - k * Lit<P>(math_tables::kPiOver2Part1)) - k * Lit<P>(math_tables::kPiOver2Part2)) -
                 k * Lit<P>(math_tables::kPiOver2Part3);
  return {r, static_cast<unsigned>(k.ToInt32()) & 3};
}

template <class P>
R<P> SinKernel(R<P> r) {
  const R<P> z = r * r;
  return r + (r * z) * math::Polynomial(z, kSinCoefficients<P>);
}

template <class P>
R<P> CosKernel(R<P> r) {
  const R<P> z = r * r;
  return (Lit<P>(1.0L) - z * Lit<P>(0.5L)) + (z * z) * math::Polynomial(z, kCosCoefficients<P>);
}

// The two kernels and the sign of each half turn, indexed by the quadrant.
template <class P>
inline constexpr std::array<decltype(kSinCoefficients<P>), 2> kKernelCoefficients = {kSinCoefficients<P>,
                                                                                     kCosCoefficients<P>};
template <class P>
inline constexpr auto kHalfTurnSigns = math::ToPolicy<P>({1.0L, -1.0L});

// sin(r + quadrant * pi/2): the sine kernel for even quadrants, the cosine
// kernel for odd ones, negated in quadrants 2 and 3. Both kernels have the
// form a + b P(z); a, b and P are picked by index, so nothing branches on
// the quadrant.
template <class P>
[[gnu::always_inline]] inline R<P> SinOfQuadrant(Reduced<P> reduced) {
  const R<P> r = reduced.r;
  const R<P> z = r * r;
  const unsigned odd = reduced.quadrant & 1;
  const R<P> a[2] = {r, Lit<P>(1.0L) - z * Lit<P>(0.5L)};
  const R<P> b[2] = {r * z, z * z};
  const R<P> v = a[odd] + b[odd] * math::Polynomial(z, kKernelCoefficients<P>[odd]);
  return v * math::Entry<P>(kHalfTurnSigns<P>, reduced.quadrant >> 1);
}

}  // namespace

template <class P>
Real<P> Sin(Real<P> x) {
  const R<P> ax = Abs(x);
  if (ax < Lit<P>(0x1p-32L)) return x;  // sin x = x (1 - x^2/6): the x^2/6 is below 2^-66
  if (ax <= Lit<P>(0xC90FDAA22168C235p-64L)) return SinKernel(x);  // pi/4
  if (ax < Lit<P>(0x1p20L)) return SinOfQuadrant(ReduceModerateArgument(x));
  if (math::IsInfOrNaN(x.Bits())) return IsNaN(x) ? x + x : math::InvalidResult<P>();
  return SinOfQuadrant(ReduceLargeArgument(x));
}

template <class P>
Real<P> Cos(Real<P> x) {
  const R<P> ax = Abs(x);
  if (ax < Lit<P>(0x1p-33L)) return Lit<P>(1.0L);  // cos x = 1 - x^2/2, below half an ulp
  if (ax <= Lit<P>(0xC90FDAA22168C235p-64L)) return CosKernel(x);
  Reduced<P> reduced;
  if (ax < Lit<P>(0x1p20L)) {
    reduced = ReduceModerateArgument(x);
  } else {
    if (math::IsInfOrNaN(x.Bits())) return IsNaN(x) ? x + x : math::InvalidResult<P>();
    reduced = ReduceLargeArgument(x);
  }
  reduced.quadrant = (reduced.quadrant + 1) & 3;
  return SinOfQuadrant(reduced);
}

template Real<FPU_POLICY> Sin<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Cos<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
