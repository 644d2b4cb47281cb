#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {
namespace {

using namespace detail;

// |a| + |b| with a's exponent not below b's.
inline Ext80 AddMagnitudes(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  const uint32_t distance = static_cast<uint32_t>(exp_a - exp_b);
  if (distance > 64) return RoundPack(sign, exp_a, sig_a, 1);
  const u128 aligned = static_cast<u128>(sig_b) << (64 - distance);
  uint64_t high = sig_a + static_cast<uint64_t>(aligned >> 64);
  uint64_t low = static_cast<uint64_t>(aligned);
  const uint64_t carry = high < sig_a;
  low = (low >> carry) | (low & carry) | ((high << 63) & (0 - carry));
  high = (high >> carry) | (carry << 63);
  return RoundPack(sign, exp_a + static_cast<int32_t>(carry), high, low);
}

// |a| - |b| with |a| >= |b|.
inline Ext80 SubtractMagnitudes(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b,
                                uint64_t sig_b) {
  const uint32_t distance = static_cast<uint32_t>(exp_a - exp_b);
  u128 difference;
  if (distance <= 64) {
    difference = (static_cast<u128>(sig_a) << 64) - (static_cast<u128>(sig_b) << (64 - distance));
    if (difference == 0) return Zero(0);
  } else {
    // b lies wholly below a's last place; keep it as a sticky bit.
    const uint64_t below = distance < 128
                               ? (sig_b >> (distance - 64)) | ((sig_b << (128 - distance)) != 0)
                               : 1;
    difference = (static_cast<u128>(sig_a) << 64) - below;
  }
  const uint64_t top = static_cast<uint64_t>(difference >> 64);
  const int shift = top != 0 ? __builtin_clzll(top) : 64 + __builtin_clzll(static_cast<uint64_t>(difference));
  difference <<= shift;
  return RoundPack(sign, exp_a - shift, static_cast<uint64_t>(difference >> 64),
                   static_cast<uint64_t>(difference));
}

inline Ext80 AddFinite(uint16_t sign_a, int32_t exp_a, uint64_t sig_a, uint16_t sign_b, int32_t exp_b,
                       uint64_t sig_b) {
  if (sign_a == sign_b) {
    if (exp_a < exp_b) return AddMagnitudes(sign_a, exp_b, sig_b, exp_a, sig_a);
    return AddMagnitudes(sign_a, exp_a, sig_a, exp_b, sig_b);
  }
  if (exp_a < exp_b || (exp_a == exp_b && sig_a < sig_b)) {
    return SubtractMagnitudes(sign_b, exp_b, sig_b, exp_a, sig_a);
  }
  return SubtractMagnitudes(sign_a, exp_a, sig_a, exp_b, sig_b);
}

Ext80 PackExact(Ext80 a, uint16_t sign) {
  const Unpacked u = UnpackFinite(a);
  return RoundPack(sign, u.exponent, u.significand, 0);
}

// a + b, or a - b when negate_b is the sign bit, for operands that are not
// both normal.
Ext80 AddSpecial(Ext80 a, Ext80 b, uint16_t negate_b) {
  const Kind kind_a = Classify(a), kind_b = Classify(b);
  if (TakesNaNPath(kind_a) || TakesNaNPath(kind_b)) return PropagateNaN(a, kind_a, b, kind_b);
  const uint16_t sign_a = SignOf(a), sign_b = SignOf(b) ^ negate_b;
  if (kind_a == Kind::Infinity) {
    if (kind_b == Kind::Infinity && sign_a != sign_b) return Invalid();
    return Infinity(sign_a);
  }
  if (kind_b == Kind::Infinity) return Infinity(sign_b);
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
