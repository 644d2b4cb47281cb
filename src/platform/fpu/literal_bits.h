#pragma once
// C literals in the x87's 80-bit layout, computed at compile time from their
// values, so that they come out the same whatever format the target's long
// double has (the x87's own, or IEEE binary128).
#include <bit>
#include <cstdint>
#include <limits>

#include "platform/fpu/emu/ext80.h"

namespace fpu::detail {

// Exact widening of IEEE bit patterns to the x87 layout. Only finite values
// and infinities occur in literals.
constexpr emu::Ext80 WidenIeee(uint64_t significand, int exponent_field, bool negative, int significand_bits,
                               int exponent_bias, int max_exponent_field) {
  const uint16_t sign = negative ? 0x8000 : 0;
  if (exponent_field == max_exponent_field) {
    const uint64_t payload = significand << (63 - significand_bits);
    return emu::Ext80{0x8000000000000000u | payload, static_cast<uint16_t>(sign | 0x7FFF)};
  }
  if (exponent_field == 0) {
    if (significand == 0) return emu::Ext80{0, sign};
    int exponent = 1 - exponent_bias - significand_bits;
    uint64_t s = significand;
    const int shift = std::countl_zero(s);
    s <<= shift;
    exponent += 63 - shift;
    return emu::Ext80{s, static_cast<uint16_t>(sign | (exponent + 16383))};
  }
  const uint64_t s = (significand | (uint64_t{1} << significand_bits)) << (63 - significand_bits);
  return emu::Ext80{s, static_cast<uint16_t>(sign | (exponent_field - exponent_bias + 16383))};
}

constexpr emu::Ext80 WidenFloat64(uint64_t bits) {
  return WidenIeee(bits & 0xFFFFFFFFFFFFFu, static_cast<int>((bits >> 52) & 0x7FF), (bits >> 63) != 0, 52, 1023, 0x7FF);
}
constexpr emu::Ext80 WidenFloat32(uint32_t bits) {
  return WidenIeee(bits & 0x7FFFFFu, static_cast<int>((bits >> 23) & 0xFF), (bits >> 31) != 0, 23, 127, 0xFF);
}

// A long double literal, which must be an x87 extended value: a compile-time
// error names any literal that is not (more than 64 significant bits, a NaN,
// or out of the x87's range).
consteval emu::Ext80 ExtendedOf(long double value) {
  using Limits = std::numeric_limits<long double>;
  static_assert(Limits::digits >= 64 && Limits::max_exponent >= 16384 && Limits::min_exponent <= -16381,
                "long double must hold every x87 extended value");
  if (value != value) throw "a NaN literal";
  const uint16_t sign = __builtin_copysignl(1.0L, value) < 0 ? 0x8000 : 0;  // also for -0
  long double magnitude = sign ? -value : value;
  if (magnitude == 0) return emu::Ext80{0, sign};
  if (magnitude > Limits::max()) return emu::Ext80{uint64_t{1} << 63, static_cast<uint16_t>(sign | 0x7FFF)};
  // magnitude 2^scale is the literal's value throughout: every scaling by a
  // power of two is exact, since none takes the magnitude below 1/2.
  int scale = 0;
  while (magnitude < 0x1p-1L) {
    magnitude *= 0x1p64L;
    scale -= 64;
  }
  while (magnitude >= 0x1p64L) {
    magnitude *= 0x1p-64L;
    scale += 64;
  }
  while (magnitude < 0x1p63L) {
    magnitude *= 2;
    --scale;
  }
  uint64_t significand = static_cast<uint64_t>(magnitude);
  if (static_cast<long double>(significand) != magnitude) throw "a literal with more than 64 significant bits";
  int biased = scale + 63 + 16383;
  if (biased >= 0x7FFF) throw "a literal beyond the x87's range";
  if (biased <= 0) {
    const int shift = 1 - biased;
    if (shift >= 64 || (significand & ((uint64_t{1} << shift) - 1)) != 0) throw "a literal below the x87's denormals";
    significand >>= shift;
    biased = 0;
  }
  return emu::Ext80{significand, static_cast<uint16_t>(sign | biased)};
}

}  // namespace fpu::detail
