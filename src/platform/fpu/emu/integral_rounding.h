// Rounding of a finite value to an integer, shared by frndint and fist.
#pragma once

#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu::detail {

struct RoundedMagnitude {
  uint64_t magnitude;
  bool inexact;
};

// |value| rounded to an integer under `mode` (the sign decides the directed
// modes) for a value below 2^63 in magnitude.
inline RoundedMagnitude RoundToIntegerMagnitude(uint16_t sign, Unpacked value, Rounding mode) {
  const uint32_t shift = static_cast<uint32_t>(kBias + 63 - value.exponent);  // 1 or more
  uint64_t integer = 0, fraction;  // fraction: the bits below the units place, top bit one half
  if (shift < 64) {
    integer = value.significand >> shift;
    fraction = value.significand << (64 - shift);
  } else {
    fraction = shift == 64 ? value.significand : 1;
  }
  bool up = false;
  switch (mode) {
    case Rounding::NearestEven:
      up = fraction > kIntegerBit || (fraction == kIntegerBit && (integer & 1) != 0);
      break;
    case Rounding::TowardZero:
      break;
    case Rounding::Down:
      up = sign != 0 && fraction != 0;
      break;
    case Rounding::Up:
      up = sign == 0 && fraction != 0;
      break;
  }
  return {integer + up, fraction != 0};
}

}  // namespace fpu::emu::detail
