#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {
namespace {

using namespace detail;

inline Ext80 DivFinite(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  // Dividend sig_a * 2^64, or sig_a * 2^63 when sig_a >= sig_b, so that the
  // quotient has exactly 64 bits and the division cannot overflow.
  const uint64_t halve = sig_a >= sig_b;
  const uint64_t dividend_high = sig_a >> halve;
  const uint64_t dividend_low = (sig_a << 63) & (0 - halve);
  const uint64_t quotient = static_cast<uint64_t>((static_cast<u128>(dividend_high) << 64 | dividend_low) / sig_b);
  const uint64_t remainder = dividend_low - quotient * sig_b;  // below 2^64: exact modulo 2^64
  // The remainder against half the divisor tells where the rest lies.
  const uint64_t rest_to_half = sig_b - remainder;
  const uint64_t low = remainder > rest_to_half    ? uint64_t{3} << 62
                       : remainder == rest_to_half ? kIntegerBit
                       : remainder != 0            ? uint64_t{1} << 62
                                                   : 0;
  return RoundPack(sign, exp_a - exp_b + kBias - 1 + static_cast<int32_t>(halve), quotient, low);
}

Ext80 DivSpecial(Ext80 a, Ext80 b) {
  const Kind kind_a = Classify(a), kind_b = Classify(b);
  if (TakesNaNPath(kind_a) || TakesNaNPath(kind_b)) return PropagateNaN(a, kind_a, b, kind_b);
  const uint16_t sign = SignOf(a) ^ SignOf(b);
  if (kind_a == Kind::Infinity) return kind_b == Kind::Infinity ? Invalid() : Infinity(sign);
  if (kind_b == Kind::Infinity) return Zero(sign);
  if (kind_a == Kind::Zero) return kind_b == Kind::Zero ? Invalid() : Zero(sign);
  // The dividend is finite and nonzero here; infinity over zero has already returned without a
  // flag.
  if (kind_b == Kind::Zero) {
    Raise(kInfinite);
    return Infinity(sign);
  }
  const Unpacked ua = UnpackFinite(a), ub = UnpackFinite(b);
  return DivFinite(sign, ua.exponent, ua.significand, ub.exponent, ub.significand);
}

}  // namespace

Ext80 Div(Ext80 a, Ext80 b) {
  if (__builtin_expect(BothNormal(a, b), 1)) {
    return DivFinite(SignOf(a) ^ SignOf(b), static_cast<int32_t>(ExponentOf(a)), a.significand,
                     static_cast<int32_t>(ExponentOf(b)), b.significand);
  }
  return DivSpecial(a, b);
}

}  // namespace fpu::emu
