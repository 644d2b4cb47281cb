// Exponentials, logarithms and the power function. log2 is computed as an
// unevaluated sum of two extended values (about 128 bits), so that y log2 x
// keeps the accuracy that 2^(y log2 x) needs near the ends of the range.
#include "platform/fpu/double_log2.h"
#include "platform/fpu/fast_power.h"
#include "platform/fpu/fine_exp2.h"
#include "platform/fpu/math.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu {
namespace {

using math::Pair;
using math::R;

template <class P>
inline constexpr auto kLog2Coefficients = math::ToConstants<P, 1>(math_tables::kLog2Coefficients);
template <class P>
inline constexpr auto kLog2OfScaleHi = math::ToConstants<P, 182>(math_tables::kLog2OfScaleHi);
template <class P>
inline constexpr auto kLog2OfScaleLo = math::ToConstants<P, 182>(math_tables::kLog2OfScaleLo);
template <class P>
inline constexpr auto kExp2Coefficients = math::ToConstants<P, 2>(math_tables::kExp2Coefficients);
template <class P>
inline constexpr auto kExp2Hi = math::ToConstants<P, 64>(math_tables::kExp2OfSixtyFourthsHi);
template <class P>
inline constexpr auto kExp2Lo = math::ToConstants<P, 64>(math_tables::kExp2OfSixtyFourthsLo);

constexpr uint64_t kSqrt2Significand = 0xB504F333F9DE6484u;  // sqrt(2) * 2^63

// v * 2^-76 for a signed v below 2^100, as an exact pair: its high and low
// parts are exact integers of at most 64 bits, and their sum is exact as a
// pair.
template <class P>
Pair<P> FromScaledInteger(__int128 v) {
  const R<P> high = R<P>(static_cast<int64_t>(v >> 32)) * Lit<P>(0x1p-44L);
  const R<P> low = R<P>(static_cast<int64_t>(v & 0xFFFFFFFF)) * Lit<P>(0x1p-76L);
  return math::FastTwoSum(high, low);
}

// log2 x for finite x > 0. x = 2^e m with m in [sqrt(1/2), sqrt(2)); m is
// scaled exactly, in integers, by a tabulated r near 1/m, so that
// log2 x = e - log2 r + log2(1 + u) with |u| < 2^-8 and u = scaled_u 2^-76.
struct Log2Reduction {
  int exponent;
  size_t index;
  __int128 scaled_u;
};

inline Log2Reduction ReduceLog2(emu::Ext80 bits) {
  using u128 = unsigned __int128;
  const math::Unpacked fields = math::Unpack(bits);
  int exponent = fields.exponent;
  u128 scaled;  // m * 2^64
  if (fields.significand >= kSqrt2Significand) {
    scaled = fields.significand;
    ++exponent;
  } else {
    scaled = static_cast<u128>(fields.significand) << 1;
  }
  const int centre = static_cast<int>((scaled + (u128{1} << 55)) >> 56) - 256;  // round(256 (m - 1))
  const size_t index = static_cast<size_t>(centre - math_tables::kLog2FirstIndex);
  const u128 product = scaled * math_tables::kLog2Scale[index];
  return {exponent, index, static_cast<__int128>(product) - (__int128{1} << 76)};
}

// The same as one extended value, truncated.
template <class P>
R<P> ScaledIntegerValue(__int128 v) {
  using u128 = unsigned __int128;
  if (v == 0) return R<P>();
  const bool negative = v < 0;
  const u128 magnitude = negative ? -static_cast<u128>(v) : static_cast<u128>(v);
  const uint64_t high = static_cast<uint64_t>(magnitude >> 64);
  const int lead = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<uint64_t>(magnitude));
  return math::FromParts<P>(negative, static_cast<uint64_t>((magnitude << lead) >> 64), 127 - lead - 76);
}

template <class P>
Pair<P> Log2Pair(R<P> x) {
  const Log2Reduction reduced = ReduceLog2(x.Bits());
  const size_t index = reduced.index;
  const Pair<P> u = FromScaledInteger<P>(reduced.scaled_u);

  const Pair<P> whole =
      math::TwoSum(R<P>(int32_t{reduced.exponent}), kLog2OfScaleHi<P>.Extended(index));
  const R<P> whole_lo = whole.lo + kLog2OfScaleLo<P>.Extended(index);
  Pair<P> linear = math::TwoProduct(u.hi, Lit<P>(math_tables::kLog2EHi));
  linear.lo = linear.lo + (u.hi * Lit<P>(math_tables::kLog2ELo) + u.lo * Lit<P>(math_tables::kLog2EHi));
  const R<P> curved = (u.hi * u.hi) * math::Polynomial(u.hi, kLog2Coefficients<P>);
  const Pair<P> sum = math::TwoSum(whole.hi, linear.hi);
  return math::FastTwoSum(sum.hi, sum.lo + ((whole_lo + linear.lo) + curved));
}

// 2^(hi + lo) for finite hi, |lo| tiny beside hi: 2^n 2^(j/64) 2^g with
// |g| <= 1/128.
template <class P>
[[gnu::always_inline]] inline R<P> Exp2Pair(R<P> hi, R<P> lo) {
  if (hi > Lit<P>(16400.0L)) return math::Infinity<P>(false);
  if (hi < Lit<P>(-16500.0L)) return math::Zero<P>(false);
  const R<P> round_to_integer = Lit<P>(0xC000000000000000p0L);  // 1.5 * 2^63
  const R<P> k = (hi * Lit<P>(64.0L) + round_to_integer) - round_to_integer;
  const R<P> g = (hi - k * Lit<P>(0x1p-6L)) + lo;
  const int32_t sixty_fourths = k.ToInt32();
  const size_t j = static_cast<size_t>(sixty_fourths & 63);
  const int n = sixty_fourths >> 6;
  const R<P> table_hi = kExp2Hi<P>.Extended(j);
  const R<P> p = g * math::Polynomial(g, kExp2Coefficients<P>);
  const R<P> r = table_hi + (kExp2Lo<P>.Extended(j) + table_hi * p);
  if (n >= -1022 && n <= 1023) return r * math::PowerOfTwo<P>(n);
  return R<P>(P::Scale(r.Value(), n));
}

// Whether y is an integer, and an odd one.
struct Integrality {
  bool integer, odd;
};

Integrality IntegralityOf(emu::Ext80 bits) {
  const math::Unpacked y = math::Unpack(bits);
  if (y.significand == 0) return {true, false};
  if (y.exponent < 0) return {false, false};
  if (y.exponent >= 64) return {true, false};
  if (y.exponent == 63) return {true, (y.significand & 1) != 0};
  const bool integer = (y.significand << (y.exponent + 1)) == 0;
  return {integer, integer && ((y.significand >> (63 - y.exponent)) & 1) != 0};
}

// The arguments of ModeratePower: x positive and normal with its exponent
// within a double's, y a normal exact double with |y| < 8.
bool FitsModeratePower(emu::Ext80 x_bits, emu::Ext80 y_bits) {
  const unsigned x_offset = x_bits.sign_exponent - (math::kExponentBias - 1021);  // the sign bit makes it large
  const unsigned y_biased = y_bits.sign_exponent & 0x7FFF;
  return x_offset < 2044 && (x_bits.significand >> 63) != 0 && y_biased - 1 < math::kExponentBias + 2 &&
         (y_bits.significand >> 63) != 0 && (y_bits.significand & 0x7FF) == 0;
}

template <class P>
inline constexpr auto kLog2E = math::ToConstant<P>(math_tables::kLog2EHi);
template <class P>
inline constexpr auto kLn2 = math::ToConstant<P>(math_tables::kLn2Hi);

// |x|^y = 2^(y e + y (t + L)) with log2 |x| = e + t + L from the reduction:
// y e is exact (53 + 11 bits), t + L is within 2^-64 of log2 of the scaled
// significand, so y (t + L) errs by at most 2^-61 absolute for |y| < 8,
// and the sum of the two is split exactly for the exponential.
template <class P>
R<P> ModeratePower(emu::Ext80 x_bits, R<P> y) {
  const Log2Reduction reduced = ReduceLog2(x_bits);
  const R<P> u = ScaledIntegerValue<P>(reduced.scaled_u);
  const R<P> log_of_scaled = kLog2OfScaleHi<P>.Extended(reduced.index) +
                             (u * kLog2E<P>.Get() + (u * u) * math::Polynomial(u, kLog2Coefficients<P>));
  const Pair<P> w = math::TwoSum(y * R<P>(int32_t{reduced.exponent}), y * log_of_scaled);
  return Exp2Pair(w.hi, w.lo);
}

template <class P>
[[gnu::always_inline]] inline R<P> Log2Of(const R<P>& x) {
  if (math::FitsDoubleLog2(x.Bits())) return math::DoubleLog2<P>(x.Bits());
  if (IsNaN(x)) return x + x;
  if (x < R<P>()) return math::InvalidResult<P>();
  if (x == R<P>()) return math::Infinity<P>(true);
  if (math::IsInfOrNaN(x.Bits())) return x;
  const Pair<P> l = Log2Pair(x);
  return l.hi + l.lo;
}

template <class P>
[[gnu::always_inline]] inline R<P> LogOf(const R<P>& x) {
  if (math::FitsDoubleLog2(x.Bits())) return math::DoubleLog2<P>(x.Bits()) * kLn2<P>.Get();
  if (IsNaN(x)) return x + x;
  if (x < R<P>()) return math::InvalidResult<P>();
  if (x == R<P>()) return math::Infinity<P>(true);
  if (math::IsInfOrNaN(x.Bits())) return x;
  const Pair<P> l = Log2Pair(x);
  Pair<P> product = math::TwoProduct(l.hi, Lit<P>(math_tables::kLn2Hi));
  product.lo = product.lo + (l.hi * Lit<P>(math_tables::kLn2Lo) + l.lo * Lit<P>(math_tables::kLn2Hi));
  return product.hi + product.lo;
}

template <class P>
[[gnu::always_inline]] inline R<P> Exp2Of(const R<P>& x) {
  const emu::Ext80 bits = x.Bits();
  const int biased = bits.sign_exponent & 0x7FFF;
  if (math::HasDoubleSignificand(bits) && biased < math::kExponentBias + 10) {
    if (biased < math::kExponentBias - 10) {
      const int32_t steps = math::StepsOfSmall(bits);
      return math::Exp2OfSteps(steps, x - R<P>(steps) * Lit<P>(0x1p-10L));
    }
    const math::Steps split = math::SplitSteps(bits);
    if (math::StepsInRange(split.steps)) return math::Exp2OfScaledSteps(split.steps, R<P>(split.scaled_remainder));
  }
  if (IsNaN(x)) return x + x;
  return Exp2Pair(x, R<P>());
}

template <class P>
[[gnu::always_inline]] inline R<P> ExpOf(const R<P>& x) {
  if (IsNaN(x)) return x + x;
  if (!(Abs(x) < Lit<P>(0x1p15L))) return Exp2Pair(x * Lit<P>(math_tables::kLog2EHi), R<P>());
  Pair<P> w = math::TwoProduct(x, Lit<P>(math_tables::kLog2EHi));
  w.lo = w.lo + x * Lit<P>(math_tables::kLog2ELo);
  return Exp2Pair(w.hi, w.lo);
}

// Pow off its fast path, out of line so that the fast path keeps few
// registers to save.
template <class P>
[[gnu::noinline]] R<P> PowOffFastPath(emu::Ext80 x_bits, emu::Ext80 y_bits) {
  const R<P> x = R<P>::FromBits(x_bits), y = R<P>::FromBits(y_bits);
  if (FitsModeratePower(x_bits, y_bits)) return ModeratePower(x_bits, y);
  const R<P> zero, one = Lit<P>(1.0L);
  if (y == zero || x == one) return one;
  if (IsNaN(x) || IsNaN(y)) return x + y;
  const bool x_negative = (x_bits.sign_exponent & math::kSignBit) != 0;
  const R<P> ax = Abs(x);
  if (math::IsInfOrNaN(y.Bits())) {
    if (ax == one) return one;
    return ((ax < one) == (y > zero)) ? zero : math::Infinity<P>(false);
  }
  const Integrality integrality = IntegralityOf(y.Bits());
  const bool negative_result = x_negative && integrality.odd;
  if (math::IsInfOrNaN(x_bits))
    return y < zero ? math::Zero<P>(negative_result) : math::Infinity<P>(negative_result);
  if (x == zero) return y < zero ? math::Infinity<P>(negative_result) : math::Zero<P>(negative_result);
  if (x_negative && !integrality.integer) return math::InvalidResult<P>();
  const Pair<P> l = Log2Pair(ax);
  R<P> result;
  if (Abs(y) < Lit<P>(0x1p14000L)) {
    Pair<P> w = math::TwoProduct(y, l.hi);
    w.lo = w.lo + y * l.lo;
    result = Exp2Pair(w.hi, w.lo);
  } else {
    // |y log2 x| is then far out of range, unless |x| is 1.
    result = Exp2Pair(y * (l.hi + l.lo), zero);
  }
  return negative_result ? -result : result;
}

template <class P>
[[gnu::always_inline]] inline R<P> PowOf(const R<P>& x, const R<P>& y) {
  const emu::Ext80 x_bits = x.Bits(), y_bits = y.Bits();
  if (math::FitsFastPower(x_bits, y_bits)) {
    const math::PowerSteps reduced = math::ReduceFastPower(x_bits, y_bits);
    if (math::StepsInRange(reduced.steps)) return math::FastPower<P>(reduced, x_bits, y_bits);
  }
  return PowOffFastPath<P>(x_bits, y_bits);
}

}  // namespace

template <class P>
Real<P> Log2(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kLog, &Log2Of<Unmetered<P>>, x);
}

template <class P>
Real<P> Log(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kLog, &LogOf<Unmetered<P>>, x);
}

template <class P>
Real<P> Exp2(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kExp, &Exp2Of<Unmetered<P>>, x);
}

template <class P>
Real<P> Exp(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kExp, &ExpOf<Unmetered<P>>, x);
}

template <class P>
Real<P> Pow(Real<P> x, Real<P> y) {
  return ChargedAsWhole(pc::FloatWork::kPow, &PowOf<Unmetered<P>>, x, y);
}

template Real<FPU_POLICY> Log2<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Log<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Exp2<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Exp<FPU_POLICY>(Real<FPU_POLICY>);
template Real<FPU_POLICY> Pow<FPU_POLICY>(Real<FPU_POLICY>, Real<FPU_POLICY>);

}  // namespace fpu
