// Normal extended values inside a fused sequence of additions, subtractions
// and multiplications, kept as fields between the operations. Each operation
// rounds as the x87 instruction does; a term records whether an operation on
// the way to it was inexact, and whether one had a zero, tiny or overflowing
// result, in which case the sequence must be run again with the emulator's
// operations, whose special rules it leaves out. Only the emulator and the
// math library include it.
#pragma once

#include <cstdint>

#include "platform/fpu/emu/finite_arith.h"

namespace fpu::emu::detail {

inline constexpr uint8_t kLeftNormalRange = 0x80;  // beside the exception flags

struct Term {
  uint64_t significand;
  int32_t exponent;  // biased
  uint16_t sign;
  uint8_t status;  // kInexact and kLeftNormalRange

  // a normal value.
  static constexpr Term Of(Ext80 a) {
    return {a.significand, static_cast<int32_t>(a.sign_exponent & kExponentMask),
            static_cast<uint16_t>(a.sign_exponent & kSignBit), 0};
  }
  constexpr Ext80 Packed() const { return {significand, static_cast<uint16_t>(sign | exponent)}; }
  constexpr bool Valid() const { return (status & kLeftNormalRange) == 0; }
};

inline Term Rounded(const Unrounded& u, uint8_t status) {
  const NormalRounding r = RoundNormal(u);
  return {r.significand, r.exponent, u.sign,
          static_cast<uint8_t>(status | (r.inexact ? kInexact : 0) | (r.normal ? 0 : kLeftNormalRange))};
}

[[gnu::always_inline]] inline Term operator*(Term a, Term b) {
  return Rounded(ProductOfFinite(a.sign ^ b.sign, a.exponent, a.significand, b.exponent, b.significand),
                 a.status | b.status);
}
[[gnu::always_inline]] inline Term operator+(Term a, Term b) {
  return Rounded(SumOfFinite(a.sign, a.exponent, a.significand, b.sign, b.exponent, b.significand),
                 a.status | b.status);
}
[[gnu::always_inline]] inline Term operator-(Term a, Term b) {
  return Rounded(SumOfFinite(a.sign, a.exponent, a.significand, b.sign ^ kSignBit, b.exponent, b.significand),
                 a.status | b.status);
}

}  // namespace fpu::emu::detail
