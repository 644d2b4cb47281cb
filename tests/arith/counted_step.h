#pragma once
// A floating-point routine that counts where it ran.
#include "platform/fpu/policy.h"

namespace arith_test {

struct Runs {
  int native = 0, emulated = 0;
  fpu::Float64 value{};
};

template <class P>
void CountedStep(Runs& runs);

}  // namespace arith_test
