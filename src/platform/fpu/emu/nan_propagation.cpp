#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu::detail {

Ext80 PropagateNaN(Ext80 a, Kind kind_a) {
  if (kind_a == Kind::Unsupported) return Invalid();
  if (kind_a == Kind::SignalingNaN) Raise(kInvalid);
  a.significand |= kQuietBit;
  return a;
}

// An unsupported operand makes the operation invalid whatever the other one
// is. Of two NaNs the larger significand wins (so a quiet NaN beats a
// signalling one); with equal significands the positive one wins.
Ext80 PropagateNaN(Ext80 a, Kind kind_a, Ext80 b, Kind kind_b) {
  if (kind_a == Kind::Unsupported || kind_b == Kind::Unsupported) return Invalid();
  if (kind_a == Kind::SignalingNaN || kind_b == Kind::SignalingNaN) Raise(kInvalid);
  Ext80 result = a;
  if (IsNaN(kind_a) && IsNaN(kind_b)) {
    if (b.significand > a.significand ||
        (b.significand == a.significand && b.sign_exponent < a.sign_exponent)) {
      result = b;
    }
  } else if (IsNaN(kind_b)) {
    result = b;
  }
  result.significand |= kQuietBit;
  return result;
}

}  // namespace fpu::emu::detail
