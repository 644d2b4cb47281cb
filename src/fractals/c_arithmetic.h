#pragma once
// How the figures' C expressions round: an argument passed to a function of
// double and a value returned as double are rounded to double; everything
// else stays extended until it is stored.
#include "platform/fpu/policy.h"

namespace fractals {

template <class P>
fpu::Real<P> AsDouble(fpu::Real<P> value) {
  return fpu::Real<P>(value.ToFloat64());
}

}  // namespace fractals
