#pragma once
// A routine written once over the policy, as program code writes them: one
// turtle step, counting which instantiation ran.
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fpu_test {

struct TestTurtle {
  fpu::Float32 x, y, heading, step;
  int native_runs = 0, emulated_runs = 0;
};

template <class P>
void TurtleStep(TestTurtle& turtle);

}  // namespace fpu_test
