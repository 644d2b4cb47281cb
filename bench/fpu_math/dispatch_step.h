#pragma once
// A floating-point routine small enough that a site's dispatch shows.
#include "platform/fpu/policy.h"

namespace fpu_bench {

template <class P>
void AddStep(fpu::Float64& value);

}  // namespace fpu_bench
