// Sine and cosine: reduction by pi/2 (Cody-Waite below 2^20, Payne-Hanek in
// integers above), then one polynomial kernel for sin or cos on
// [-pi/4, pi/4].
#include <array>

#include "platform/fpu/math.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"
#include "platform/fpu/trig_reduction.h"

namespace fpu {
namespace {

using math::R;

// x = quadrant pi/2 + r (mod 2 pi).
template <class P>
struct Turn {
  R<P> r;
  unsigned quadrant;
};

template <class P>
[[gnu::noinline]] Turn<P> ReduceLargeArgument(emu::Ext80 bits) {
  const math::Unpacked u = math::Unpack(bits);
  const math::Reduction reduction = math::ReduceLarge(u.significand, u.exponent - 63);
  const bool negative = reduction.negative != u.negative;
  const R<P> r = reduction.significand == 0
                     ? math::Zero<P>(negative)
                     : math::FromParts<P>(negative, reduction.significand, reduction.exponent);
  return {r, u.negative ? (0u - reduction.quadrant) & 3 : reduction.quadrant};
}

template <class P>
inline constexpr auto kPiOver2Part3 = math::ToConstant<P>(math_tables::kPiOver2Part3);

// For |x| below 2^20: k is below 2^20, so k times the first two parts of
// pi/2 (44 bits each) is exact, and the three parts leave r exact to about
// 2^-130 absolute. 2/pi as a double may pick a k one off at the half-way
// points, which leaves |r| within 2^-33 of pi/4.
template <class P>
[[gnu::always_inline]] inline Turn<P> ReduceModerateArgument(R<P> x) {
  const R<P> round_to_integer = Lit<P>(0xC000000000000000p0L);  // 1.5 * 2^63
  const R<P> k = (x * Lit<P>(math_tables::kTwoOverPi) + round_to_integer) - round_to_integer;
  const R<P> r = ((x - k * Lit<P>(math_tables::kPiOver2Part1)) - k * Lit<P>(math_tables::kPiOver2Part2)) -
                 k * kPiOver2Part3<P>.Get();
  return {r, static_cast<unsigned>(k.ToInt32()) & 3};
}

template <class P>
inline constexpr auto kSinCoefficients = math::ToConstants<P, 2>(math_tables::kSinCoefficients);
template <class P>
inline constexpr auto kCosCoefficients = math::ToConstants<P, 2>(math_tables::kCosCoefficients);
template <class P>
inline constexpr std::array<decltype(kSinCoefficients<P>), 2> kKernelCoefficients = {kSinCoefficients<P>,
                                                                                     kCosCoefficients<P>};
inline constexpr long double kHalfTurnSignValues[2] = {1.0L, -1.0L};
template <class P>
inline constexpr auto kHalfTurnSigns = math::ToConstants<P, 0>(kHalfTurnSignValues);

// sin(r + quadrant pi/2) = s (u + u z K(z)), z = r^2: u = r and K the
// sine's for the even quadrants, u = 1 and K the cosine's for the odd ones,
// s = -1 in quadrants 2 and 3. u, K and s are picked by index and select, so
// nothing branches on the quadrant.
template <class P>
[[gnu::always_inline]] inline R<P> SinOfTurn(Turn<P> turn, unsigned offset) {
  const unsigned quadrant = (turn.quadrant + offset) & 3, odd = quadrant & 1;
  const R<P> r = turn.r, z = r * r;
  const R<P> u = Select(odd != 0, Lit<P>(1.0L), r);
  return (u + (u * z) * math::Polynomial(z, kKernelCoefficients<P>[odd])) *
         kHalfTurnSigns<P>.Double(quadrant >> 1);
}

// sin(x + offset pi/2).
template <class P>
[[gnu::always_inline]] inline R<P> SinOfShifted(R<P> x, emu::Ext80 bits, unsigned offset) {
  const int biased = bits.sign_exponent & 0x7FFF;
  const bool normal = (bits.significand >> 63) != 0;
  if (biased < math::kExponentBias - 1) return SinOfTurn(Turn<P>{x, 0}, offset);  // |x| < 1/2
  if (biased < math::kExponentBias + 20 && normal) return SinOfTurn(ReduceModerateArgument(x), offset);
  if (math::IsInfOrNaN(bits) || !normal) return IsNaN(x) ? x + x : math::InvalidResult<P>();
  return SinOfTurn(ReduceLargeArgument<P>(bits), offset);
}

}  // namespace

template <class P>
Real<P> Sin(Real<P> x) {
  const emu::Ext80 bits = x.Bits();
  // sin x = x (1 - x^2/6): the x^2/6 is below 2^-66.
  if ((bits.sign_exponent & 0x7FFF) < math::kExponentBias - 32) return x;
  return SinOfShifted(x, bits, 0);
}

template <class P>
Real<P> Cos(Real<P> x) {
  const emu::Ext80 bits = x.Bits();
  // cos x = 1 - x^2/2: the x^2/2 is below half an ulp.
  if ((bits.sign_exponent & 0x7FFF) < math::kExponentBias - 33) return Lit<P>(1.0L);
  return SinOfShifted(x, bits, 1);
}

template Real<FPU_POLICY> Sin<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Cos<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
