#include "counted_step.h"

#include "platform/fpu/math.h"

namespace arith_test {

template <class P>
void CountedStep(Runs& runs) {
  runs.value = (fpu::Sqrt(fpu::Real<P>(runs.value) + fpu::Lit<P>(2.0))).ToFloat64();
  if constexpr (P::kPath == pc::FloatPath::kCoprocessor)
    ++runs.native;
  else
    ++runs.emulated;
}

template void CountedStep<FPU_POLICY>(Runs&);

}  // namespace arith_test
