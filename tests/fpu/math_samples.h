#pragma once
// Arguments for the math library's tests: random ones spread over whole
// ranges of exponents, and the hard ones of each function.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "mpfr_reference.h"

namespace fpu_test {

struct Argument {
  long double x, y;
};

struct SampleSet {
  std::string name;
  Function function;
  std::vector<Argument> arguments;
};

// How many random arguments per set: FPDEMO_MATH_SAMPLES, else `fallback`.
int SampleCount(int fallback);

// Every set of every function, random parts of `count` arguments each.
std::vector<SampleSet> AllSampleSets(int count, uint64_t seed);

}  // namespace fpu_test
