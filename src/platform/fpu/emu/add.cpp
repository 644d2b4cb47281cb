/*
 * Adds and subtracts 80-bit values through one routine, subtraction being addition with the second
 * sign flipped. Two normal operands go straight to the finite sum and its rounding; anything else
 * is sorted by kind first, and joins the same path if both prove finite and nonzero.
 */
#include "platform/fpu/emu/finite_arith.h"

namespace fpu::emu {
namespace {

using namespace detail;

inline Ext80 AddFinite(uint16_t sign_a, int32_t exp_a, uint64_t sig_a, uint16_t sign_b, int32_t exp_b,
                       uint64_t sig_b) {
  return RoundPack(SumOfFinite(sign_a, exp_a, sig_a, sign_b, exp_b, sig_b));
}

// The value plus zero needs no addition, but still passes through RoundPack as a sum would.
Ext80 PackExact(Ext80 a, uint16_t sign) {
  const Unpacked u = UnpackFinite(a);
  return RoundPack(sign, u.exponent, u.significand, 0);
}

// a + b, or a - b when negate_b is the sign bit, for operands that are not
// both normal.
Ext80 AddSpecial(Ext80 a, Ext80 b, uint16_t negate_b) {
  const Kind kind_a = Classify(a), kind_b = Classify(b);
  if (TakesNaNPath(kind_a) || TakesNaNPath(kind_b)) return PropagateNaN(a, kind_a, b, kind_b);
  // The sign is flipped only after the NaN check, so PropagateNaN sees b as given.
  const uint16_t sign_a = SignOf(a), sign_b = SignOf(b) ^ negate_b;
  if (kind_a == Kind::Infinity) {
    if (kind_b == Kind::Infinity && sign_a != sign_b) return Invalid();
    return Infinity(sign_a);
  }
  if (kind_b == Kind::Infinity) return Infinity(sign_b);
  // Two zeros give -0 only if both signs are set, b's after any flip.
  if (kind_b == Kind::Zero) return kind_a == Kind::Zero ? Zero(sign_a & sign_b) : PackExact(a, sign_a);
  if (kind_a == Kind::Zero) return PackExact(b, sign_b);
  const Unpacked ua = UnpackFinite(a), ub = UnpackFinite(b);
  return AddFinite(sign_a, ua.exponent, ua.significand, sign_b, ub.exponent, ub.significand);
}

inline Ext80 AddSigned(Ext80 a, Ext80 b, uint16_t negate_b) {
  if (__builtin_expect(BothNormal(a, b), 1)) {
    return AddFinite(SignOf(a), static_cast<int32_t>(ExponentOf(a)), a.significand,
                     SignOf(b) ^ negate_b, static_cast<int32_t>(ExponentOf(b)), b.significand);
  }
  return AddSpecial(a, b, negate_b);
}

}  // namespace

Ext80 Add(Ext80 a, Ext80 b) { return AddSigned(a, b, 0); }
Ext80 Sub(Ext80 a, Ext80 b) { return AddSigned(a, b, kSignBit); }

}  // namespace fpu::emu
