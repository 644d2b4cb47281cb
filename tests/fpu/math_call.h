#pragma once
// Calls a math function of either policy on host long double values.
#include "mpfr_reference.h"
#include "platform/fpu/bit_cast.h"
#include "platform/fpu/math.h"

namespace fpu_test {

template <class P>
fpu::Real<P> ToReal(long double v) {
  return fpu::Real<P>::FromBits(fpu::BitCast<fpu::emu::Ext80>(v));
}

template <class P>
long double FromReal(fpu::Real<P> v) {
  return fpu::BitCast<long double>(v.Bits());
}

template <class P>
long double Call(Function f, long double x, long double y) {
  const fpu::Real<P> a = ToReal<P>(x);
  switch (f) {
    case Function::Sin: return FromReal(fpu::Sin(a));
    case Function::Cos: return FromReal(fpu::Cos(a));
    case Function::Atan: return FromReal(fpu::Atan(a));
    case Function::Sqrt: return FromReal(fpu::Sqrt(a));
    case Function::Exp2: return FromReal(fpu::Exp2(a));
    case Function::Log2: return FromReal(fpu::Log2(a));
    case Function::Exp: return FromReal(fpu::Exp(a));
    case Function::Log: return FromReal(fpu::Log(a));
    // Only here is y converted; the other functions ignore it.
    case Function::Pow: return FromReal(fpu::Pow(a, ToReal<P>(y)));
  }
  return 0;
}

}  // namespace fpu_test
