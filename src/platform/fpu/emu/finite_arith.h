// The exact sum and product of finite nonzero extended values as fields,
// normalized but not yet rounded: the emulator's Add, Sub and Mul round them
// with RoundPack, and fused sequences (fused_term.h) with RoundNormal, which
// keeps the inexact flag in a register. Only the emulator and those
// sequences include it.
#pragma once

#include <cstdint>

#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu::detail {

// sign (high + low / 2^64) 2^(exponent - kBias - 63), high normalized, low
// any value that keeps the relation of the bits below high to one half; an
// exact zero sum is high = 0 with exponent 0, which RoundPack makes +0.
struct Unrounded {
  uint16_t sign;
  int32_t exponent;
  uint64_t high, low;
};

// |a| + |b| with a's exponent not below b's.
inline Unrounded AddMagnitudes(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  const uint32_t distance = static_cast<uint32_t>(exp_a - exp_b);
  if (distance > 64) return {sign, exp_a, sig_a, 1};
  const u128 aligned = static_cast<u128>(sig_b) << (64 - distance);
  uint64_t high = sig_a + static_cast<uint64_t>(aligned >> 64);
  uint64_t low = static_cast<uint64_t>(aligned);
  const uint64_t carry = high < sig_a;
  low = (low >> carry) | (low & carry) | ((high << 63) & (0 - carry));
  high = (high >> carry) | (carry << 63);
  return {sign, exp_a + static_cast<int32_t>(carry), high, low};
}

// |a| - |b| with |a| >= |b|; an exact zero is +0.
inline Unrounded SubtractMagnitudes(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  const uint32_t distance = static_cast<uint32_t>(exp_a - exp_b);
  u128 difference;
  if (distance <= 64) {
    difference = (static_cast<u128>(sig_a) << 64) - (static_cast<u128>(sig_b) << (64 - distance));
    if (difference == 0) return {0, 0, 0, 0};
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
  return {sign, exp_a - shift, static_cast<uint64_t>(difference >> 64), static_cast<uint64_t>(difference)};
}

inline Unrounded SumOfFinite(uint16_t sign_a, int32_t exp_a, uint64_t sig_a, uint16_t sign_b, int32_t exp_b,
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

inline Unrounded ProductOfFinite(uint16_t sign, int32_t exp_a, uint64_t sig_a, int32_t exp_b, uint64_t sig_b) {
  const u128 product = static_cast<u128>(sig_a) * sig_b;  // in [2^126, 2^128)
  const uint64_t high = static_cast<uint64_t>(product >> 64), low = static_cast<uint64_t>(product);
  const uint64_t shift = ~high >> 63;  // 1 to normalize
  return {sign, exp_a + exp_b - kBias + 1 - static_cast<int32_t>(shift), high << shift | (low >> 63 & shift),
          low << shift};
}

inline Ext80 RoundPack(const Unrounded& u) { return RoundPack(u.sign, u.exponent, u.high, u.low); }

// RoundPack's rounding when the result is normal: `normal` is false when it
// is zero or leaves the normal range, where RoundPack's other paths apply.
struct NormalRounding {
  uint64_t significand;
  int32_t exponent;
  bool inexact, normal;
};

inline NormalRounding RoundNormal(const Unrounded& u) {
  const uint64_t up = (u.low >> 63) & (((u.low << 1) != 0) | u.high);
  const uint64_t high = u.high + up;
  const uint64_t wrapped = high < up;  // rounded up to the next power of two
  const int32_t exponent = u.exponent + static_cast<int32_t>(wrapped);
  // A tiny value rounded up to the smallest normal counts as normal, as it does
  // for the x87; an exact zero sum keeps exponent 0.
  return {high | wrapped << 63, exponent, u.low != 0, static_cast<uint32_t>(exponent - 1) < kMaxExponent - 1u};
}

}  // namespace fpu::emu::detail
