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

// x = quadrant pi/2 + r (mod 2 pi); near is r or a value within 2^-66 of
// it, good enough for r^2.
template <class P>
struct Turn {
  R<P> r, near;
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
  return {r, r, u.negative ? (0u - reduction.quadrant) & 3 : reduction.quadrant};
}

template <class P>
inline constexpr auto kPiOver2Part3 = math::ToConstant<P>(math_tables::kPiOver2Part3);

// k times each part of pi/2 for |k| <= kTabulatedTurns, as the reduction
// below computes them: the first two exact products of 44 and 5 bits, the
// third rounded to 64 bits as the x87 rounds it (generated, so that no
// target's long double rounds it otherwise).
constexpr int kTabulatedTurns = 20;

consteval std::array<long double, 2 * kTabulatedTurns + 1> ExactMultiples(long double part) {
  std::array<long double, 2 * kTabulatedTurns + 1> multiples{};
  for (int k = -kTabulatedTurns; k <= kTabulatedTurns; ++k) multiples[k + kTabulatedTurns] = k * part;
  return multiples;
}

template <class P>
inline constexpr auto kMultiplesOfPart1 = math::ToConstants<P, 0>(ExactMultiples(math_tables::kPiOver2Part1));
template <class P>
inline constexpr auto kMultiplesOfPart2 = math::ToConstants<P, 0>(ExactMultiples(math_tables::kPiOver2Part2));
static_assert(std::size(math_tables::kPiOver2Part3Multiples) == 2 * kTabulatedTurns + 1);
template <class P>
inline constexpr auto kMultiplesOfPart3 =
    math::ToConstants<P, 2 * kTabulatedTurns + 1>(math_tables::kPiOver2Part3Multiples);

// For |x| from 1/2 to 2^20: k = round(x 2/pi), taken in integers from the
// bits of x, is below 2^20, so k times the first two parts of pi/2 (44 bits
// each) is exact, and the three parts leave r exact to about 2^-130
// absolute; without the third, r is within 2^-66 of it. Below 32, the
// products come from tables.
template <class P>
[[gnu::always_inline]] inline Turn<P> ReduceModerateArgument(R<P> x, emu::Ext80 bits) {
  // x 2/pi = scaled 2^-shift, shift from 44 to 64.
  const int shift = 63 - ((bits.sign_exponent & 0x7FFF) - math::kExponentBias);
  const uint64_t scaled = static_cast<uint64_t>(
      static_cast<math::u128>(bits.significand) * math_tables::kTwoOverPiBits[0] >> 64);
  const int32_t k = static_cast<int32_t>(((scaled >> (shift - 1)) + 1) >> 1);
  const int32_t signed_k = (bits.sign_exponent & math::kSignBit) != 0 ? -k : k;
  const unsigned quadrant = static_cast<unsigned>(signed_k) & 3;
  if (shift > 58) {  // |x| < 32
    const size_t i = static_cast<size_t>(signed_k + kTabulatedTurns);
    const R<P> near = (x - kMultiplesOfPart1<P>.Double(i)) - kMultiplesOfPart2<P>.Double(i);
    return {near - kMultiplesOfPart3<P>.Extended(i), near, quadrant};
  }
  const R<P> kr(signed_k);
  const R<P> near = (x - kr * Lit<P>(math_tables::kPiOver2Part1)) - kr * Lit<P>(math_tables::kPiOver2Part2);
  return {near - kr * kPiOver2Part3<P>.Get(), near, quadrant};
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

// sin(r + quadrant pi/2) = w + w z K(z), z = r^2: w = +-r and K the sine's
// for the even quadrants, w = +-1 and K the cosine's for the odd ones, the
// sign negative in quadrants 2 and 3. w and K are picked by index and
// select, so nothing branches on the quadrant.
template <class P>
[[gnu::always_inline]] inline R<P> SinOfTurn(Turn<P> turn, unsigned offset) {
  const unsigned quadrant = (turn.quadrant + offset) & 3, odd = quadrant & 1;
  const R<P> w = Select(odd != 0, Lit<P>(1.0L), turn.r) * kHalfTurnSigns<P>.Double(quadrant >> 1);
  return math::Fused<P>(
      kKernelCoefficients<P>[odd],
      [](const auto& k, auto w, auto near) {
        const auto z = near * near;
        return w + (w * z) * math::Estrin<8>(z, k);
      },
      w, turn.near);
}

// sin(x + offset pi/2).
template <class P>
[[gnu::always_inline]] inline R<P> SinOfShifted(R<P> x, emu::Ext80 bits, unsigned offset) {
  const int biased = bits.sign_exponent & 0x7FFF;
  const bool normal = (bits.significand >> 63) != 0;
  if (biased < math::kExponentBias - 1) return SinOfTurn(Turn<P>{x, x, 0}, offset);  // |x| < 1/2
  if (biased < math::kExponentBias + 20 && normal) return SinOfTurn(ReduceModerateArgument(x, bits), offset);
  if (math::IsInfOrNaN(bits) || !normal) return IsNaN(x) ? x + x : math::InvalidResult<P>();
  return SinOfTurn(ReduceLargeArgument<P>(bits), offset);
}

template <class P>
[[gnu::always_inline]] inline Real<P> SinOf(const Real<P>& x) {
  const emu::Ext80 bits = x.Bits();
  // sin x = x (1 - x^2/6): the x^2/6 is below 2^-66.
  if ((bits.sign_exponent & 0x7FFF) < math::kExponentBias - 32) return x;
  return SinOfShifted(x, bits, 0);
}

template <class P>
[[gnu::always_inline]] inline Real<P> CosOf(const Real<P>& x) {
  const emu::Ext80 bits = x.Bits();
  // cos x = 1 - x^2/2: the x^2/2 is below half an ulp.
  if ((bits.sign_exponent & 0x7FFF) < math::kExponentBias - 33) return Lit<P>(1.0L);
  return SinOfShifted(x, bits, 1);
}

}  // namespace

template <class P>
Real<P> Sin(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kSin, &SinOf<Unmetered<P>>, x);
}

template <class P>
Real<P> Cos(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kCos, &CosOf<Unmetered<P>>, x);
}

template Real<FPU_POLICY> Sin<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Cos<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
