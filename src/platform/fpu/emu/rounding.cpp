#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu::detail {

Ext80 Overflow(uint16_t sign) {
  Raise(kOverflow | kInexact);
  return Infinity(sign);
}

// Below the normal range: the value is shifted to the denormal position and
// rounded there. Tininess is detected after rounding, as the x87 does: only a
// value that rounds to the smallest normal at full precision escapes it.
Ext80 RoundPackTiny(uint16_t sign, int32_t exponent, uint64_t high, uint64_t low) {
  const bool tiny = !(exponent == 0 && high == ~uint64_t{0} && (low >> 63) != 0);
  const uint32_t shift = static_cast<uint32_t>(1 - exponent);
  if (shift < 64) {
    low = (high << (64 - shift)) | (low >> shift) | ((low << (64 - shift)) != 0);
    high >>= shift;
  } else if (shift < 128) {
    const uint32_t rest = shift - 64;
    low = (rest == 0 ? high : (high >> rest) | ((high << (64 - rest)) != 0)) | (low != 0);
    high = 0;
  } else {
    low = 1;
    high = 0;
  }
  if (low != 0) Raise(tiny ? kInexact | kUnderflow : kInexact);
  high += (low >> 63) & (((low << 1) != 0) | high);
  // Rounding up into the integer bit gives the smallest normal.
  return {high, static_cast<uint16_t>(sign | (high >> 63))};
}

}  // namespace fpu::emu::detail
