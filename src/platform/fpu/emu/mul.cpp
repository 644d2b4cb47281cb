/*
 * Multiplies by rounding the exact product once. Two normal operands skip classification; the
 * others have their special cases answered first, and finite ones are then normalized and take the
 * same path.
 */
#include "platform/fpu/emu/finite_arith.h"

namespace fpu::emu {
namespace {

using namespace detail;

inline Ext80 MulFinite(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  return RoundPack(ProductOfFinite(sign, exp_a, sig_a, exp_b, sig_b));
}

Ext80 MulSpecial(Ext80 a, Ext80 b) {
  const Kind kind_a = Classify(a), kind_b = Classify(b);
  if (TakesNaNPath(kind_a) || TakesNaNPath(kind_b)) return PropagateNaN(a, kind_a, b, kind_b);
  const uint16_t sign = SignOf(a) ^ SignOf(b);
  if (kind_a == Kind::Infinity || kind_b == Kind::Infinity) {
    // Has to come before the infinite result, since infinity times zero is invalid in either
    // order.
    if (kind_a == Kind::Zero || kind_b == Kind::Zero) return Invalid();
    return Infinity(sign);
  }
  if (kind_a == Kind::Zero || kind_b == Kind::Zero) return Zero(sign);
  // ProductOfFinite shifts by at most one place, so both significands need their top bit set.
  const Unpacked ua = UnpackFinite(a), ub = UnpackFinite(b);
  return MulFinite(sign, ua.exponent, ua.significand, ub.exponent, ub.significand);
}

}  // namespace

Ext80 Mul(Ext80 a, Ext80 b) {
  if (__builtin_expect(BothNormal(a, b), 1)) {
    return MulFinite(SignOf(a) ^ SignOf(b), static_cast<int32_t>(ExponentOf(a)), a.significand,
                     static_cast<int32_t>(ExponentOf(b)), b.significand);
  }
  return MulSpecial(a, b);
}

}  // namespace fpu::emu
