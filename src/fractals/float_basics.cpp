// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/float_basics.h"

namespace fractals {

// Converts an integer to Float32 and negates a Float32 by way of the policy's Real type; both
// templates are instantiated here for FPU_POLICY.
template <class P>
fpu::Float32 IntegerToFloat32(int16_t value) {
  return fpu::Real<P>(value).ToFloat32();
}

template <class P>
fpu::Float32 Negated(fpu::Float32 value) {
  return (-fpu::Real<P>(value)).ToFloat32();
}

template fpu::Float32 IntegerToFloat32<FPU_POLICY>(int16_t);
template fpu::Float32 Negated<FPU_POLICY>(fpu::Float32);

}  // namespace fractals
