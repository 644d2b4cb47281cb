#pragma once
// Single conversions the figures make between their steps, for both
// arithmetic policies (float_basics.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

template <class P> fpu::Float32 IntegerToFloat32(int16_t value);
template <class P> fpu::Float32 Negated(fpu::Float32 value);

}  // namespace fractals
