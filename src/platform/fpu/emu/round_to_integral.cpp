/*
 * Rounds to an integral value and normalizes it again, returning zeros and infinities as they are.
 */
#include "platform/fpu/emu/integral_rounding.h"

namespace fpu::emu {

using namespace detail;

Ext80 RoundToIntegral(Ext80 a, Rounding mode) {
  const Kind kind = Classify(a);
  if (kind != Kind::Finite) return TakesNaNPath(kind) ? PropagateNaN(a, kind) : a;
  const Unpacked value = UnpackFinite(a);
  // From 2^63 up there are no fraction bits, and the rounding helper needs a shift of at least 1.
  if (value.exponent >= kBias + 63) return a;
  const uint16_t sign = SignOf(a);
  const RoundedMagnitude rounded = RoundToIntegerMagnitude(sign, value, mode);
  if (rounded.inexact) Raise(kInexact);
  // Keeps the sign: -0.25 to nearest gives -0.
  if (rounded.magnitude == 0) return Zero(sign);
  const int shift = __builtin_clzll(rounded.magnitude);
  return {rounded.magnitude << shift, static_cast<uint16_t>(sign | (kBias + 63 - shift))};
}

}  // namespace fpu::emu
