// The two paths give the same bits for every math function on the same
// arguments, special values included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "math_call.h"
#include "math_samples.h"
#include "platform/fpu/bit_cast.h"

namespace fpu_test {
namespace {

// Holds just the 80 bits that make up the value, so a long double's padding bytes cannot cause a
// false mismatch.
struct Bits80 {
  uint64_t significand;
  uint16_t sign_exponent;
};

Bits80 BitsOf(long double v) {
  const fpu::emu::Ext80 e = fpu::BitCast<fpu::emu::Ext80>(v);
  return {e.significand, e.sign_exponent};
}

// Comparing bits is stricter than comparing values: 0.0 and -0.0 count as different, and a NaN
// matches only a NaN with the same sign and payload.
void ExpectSameBits(Function f, long double x, long double y) {
  const Bits80 native = BitsOf(Call<fpu::Native>(f, x, y));
  const Bits80 emulated = BitsOf(Call<fpu::Emulated>(f, x, y));
  EXPECT_TRUE(native.significand == emulated.significand && native.sign_exponent == emulated.sign_exponent)
      << Name(f) << "(" << static_cast<double>(x) << ", " << static_cast<double>(y) << "): native "
      << std::hex << native.sign_exponent << ":" << native.significand << ", emulated " << emulated.sign_exponent
      << ":" << emulated.significand;
}

TEST(MathModes, SameBitsOnEverySampleSet) {
  // The seed differs from the accuracy test's, so the random arguments differ as well.
  for (const SampleSet& set : AllSampleSets(SampleCount(3000), 77))
    for (const Argument& a : set.arguments) ExpectSameBits(set.function, a.x, a.y);
}

TEST(MathModes, SameBitsOnSpecialValues) {
  const long double values[] = {0.0L, -0.0L, INFINITY, -INFINITY, NAN, -NAN, 1.0L, -1.0L, 0x1p-16445L,
                                0x1.fffffffffffffffep+16383L, 2.0L, 0.5L, 3.0L, -2.5L};
  // The loop relies on the enumerators being consecutive from 0 with Pow last; one added after Pow
  // would be left out.
  for (int f = 0; f <= static_cast<int>(Function::Pow); ++f)
    for (long double x : values)
      for (long double y : values) ExpectSameBits(static_cast<Function>(f), x, y);
}

}  // namespace
}  // namespace fpu_test
