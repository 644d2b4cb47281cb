// Sine and cosine: reduction by pi/2 (Cody-Waite below 2^20, Payne-Hanek
// above), then a polynomial for sin or cos on [-pi/4, pi/4].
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
Reduced<P> ReduceLargeArgument(R<P> x) {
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
Reduced<P> ReduceModerateArgument(R<P> x) {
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

// sin(x + quadrant * pi/2) from the reduced argument.
template <class P>
R<P> SinOfQuadrant(Reduced<P> reduced) {
  const R<P> v = (reduced.quadrant & 1) ? CosKernel(reduced.r) : SinKernel(reduced.r);
  return (reduced.quadrant & 2) ? -v : v;
}

template <class P>
Reduced<P> Reduce(R<P> x) {
  if (Abs(x) < Lit<P>(0x1p20L)) return ReduceModerateArgument(x);
  return ReduceLargeArgument(x);
}

}  // namespace

template <class P>
Real<P> Sin(Real<P> x) {
  const R<P> ax = Abs(x);
  if (ax < Lit<P>(0x1p-32L)) return x;  // sin x = x (1 - x^2/6): the x^2/6 is below 2^-66
  if (ax <= Lit<P>(0xC90FDAA22168C235p-64L)) return SinKernel(x);  // pi/4
  if (math::IsInfOrNaN(x.Bits())) return IsNaN(x) ? x + x : math::InvalidResult<P>();
  return SinOfQuadrant(Reduce(x));
}

template <class P>
Real<P> Cos(Real<P> x) {
  const R<P> ax = Abs(x);
  if (ax < Lit<P>(0x1p-33L)) return Lit<P>(1.0L);  // cos x = 1 - x^2/2, below half an ulp
  if (ax <= Lit<P>(0xC90FDAA22168C235p-64L)) return CosKernel(x);
  if (math::IsInfOrNaN(x.Bits())) return IsNaN(x) ? x + x : math::InvalidResult<P>();
  Reduced<P> reduced = Reduce(x);
  reduced.quadrant = (reduced.quadrant + 1) & 3;
  return SinOfQuadrant(reduced);
}

template Real<FPU_POLICY> Sin<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Cos<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
