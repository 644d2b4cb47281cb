// Compiled once per policy by fpdemo_fp_routines.
#include "turtle_step.h"

#include "platform/fpu/math.h"

namespace fpu_test {

template <class P>
void TurtleStep(TestTurtle& t) {
  using R = fpu::Real<P>;
  const R angle = R(t.heading) * fpu::Lit<P>(0.017453292);
  t.x = (R(t.x) + fpu::Cos(angle) * R(t.step)).ToFloat32();
  t.y = (R(t.y) + fpu::Sin(angle) * R(t.step)).ToFloat32();
  if constexpr (P::kPath == pc::FloatPath::kCoprocessor)
    ++t.native_runs;
  else
    ++t.emulated_runs;
}

// FPU_POLICY is set by the build, so each compilation emits one instantiation.
template void TurtleStep<FPU_POLICY>(TestTurtle&);

}  // namespace fpu_test
