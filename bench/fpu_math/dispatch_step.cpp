/*
 * Adds 1.0 to a stored double in the arithmetic FPU_POLICY selects.
 */
#include "dispatch_step.h"

namespace fpu_bench {

template <class P>
void AddStep(fpu::Float64& value) {
  value = (fpu::Real<P>(value) + fpu::Lit<P>(1.0)).ToFloat64();
}

template void AddStep<FPU_POLICY>(fpu::Float64&);

}  // namespace fpu_bench
