#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {

using namespace detail;

Ext80 Scale(Ext80 a, int32_t n) {
  const Kind kind = Classify(a);
  if (kind != Kind::Finite) return TakesNaNPath(kind) ? PropagateNaN(a, kind) : a;
  const Unpacked value = UnpackFinite(a);
  // Far beyond either end the result is the same overflow or underflow.
  constexpr int32_t kReach = 1 << 17;
  const int32_t step = n < -kReach ? -kReach : n > kReach ? kReach : n;
  return RoundPack(SignOf(a), value.exponent + step, value.significand, 0);
}

}  // namespace fpu::emu
