// The machine's x87 as the reference for the emulator: every operation runs
// the real instruction through inline assembly, from a cleared status word,
// and reports the result together with the exception flags it raised.
#pragma once

#include <cstdint>

#include "platform/fpu/emu/ext80.h"

namespace fpu::emu::reference {

template <typename T>
struct X87Result {
  T value;
  uint8_t flags;  // the emulator's ExceptionFlag bits, read from the status word
};

X87Result<Ext80> Add(Ext80 a, Ext80 b);
X87Result<Ext80> Sub(Ext80 a, Ext80 b);
X87Result<Ext80> Mul(Ext80 a, Ext80 b);
X87Result<Ext80> Div(Ext80 a, Ext80 b);
X87Result<Ext80> Sqrt(Ext80 a);
X87Result<Ext80> Scale(Ext80 a, int32_t n);
X87Result<Ordering> Compare(Ext80 a, Ext80 b);
X87Result<Ordering> CompareSignaling(Ext80 a, Ext80 b);
X87Result<Ext80> Negate(Ext80 a);
X87Result<Ext80> Abs(Ext80 a);
X87Result<Ext80> RoundToIntegral(Ext80 a, Rounding mode);
X87Result<Ext80> FromInt16(int16_t value);
X87Result<Ext80> FromInt32(int32_t value);
X87Result<Ext80> FromInt64(int64_t value);
X87Result<int16_t> ToInt16(Ext80 a, Rounding mode);
X87Result<int32_t> ToInt32(Ext80 a, Rounding mode);
X87Result<int64_t> ToInt64(Ext80 a, Rounding mode);
X87Result<Ext80> FromFloat32(uint32_t bits);
X87Result<Ext80> FromFloat64(uint64_t bits);
X87Result<uint32_t> ToFloat32(Ext80 a);
X87Result<uint64_t> ToFloat64(Ext80 a);

}  // namespace fpu::emu::reference
