// The math library against MPFR: every result, rounded to double, within 1
// ulp of the exact value; the extended result itself much closer, which is
// the margin that keeps the bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "math_call.h"
#include "math_samples.h"
#include "platform/fpu/bit_cast.h"

namespace fpu_test {
namespace {

using fpu::Native;

// Extended results stay within this many double ulps of the exact value.
constexpr double kExtendedBound = 1.0 / 64;

// Each set is judged by its worst errors, so one failure message stands for the whole set instead
// of one per argument.
TEST(MathAccuracy, WithinOneUlpOfMpfr) {
  for (const SampleSet& set : AllSampleSets(SampleCount(3000), 20240601)) {
    double worst_double = 0, worst_extended = 0;
    long double worst_argument = 0, worst_second = 0;
    for (const Argument& a : set.arguments) {
      const long double result = Call<Native>(set.function, a.x, a.y);
      // The same result is measured twice, once rounded to double and once as it came. Rounding
      // adds at most half an ulp, so an extended error within 1/64 gives about 0.516 ulp, well
      // under the limit of 1.
      const double rounded = UlpError(set.function, a.x, a.y, static_cast<double>(result));
      const double extended = UlpError(set.function, a.x, a.y, result);
      // This test must come before worst_extended is updated below, or it could never succeed. The
      // argument kept is that of the worst extended error, which need not be the one behind
      // worst_double.
      if (extended > worst_extended) {
        worst_argument = a.x;
        worst_second = a.y;
      }
      worst_double = std::max(worst_double, rounded);
      worst_extended = std::max(worst_extended, extended);
    }
    EXPECT_LE(worst_double, 1.0) << Name(set.function) << " " << set.name;
    EXPECT_LE(worst_extended, kExtendedBound)
        << Name(set.function) << " " << set.name << " at " << static_cast<double>(worst_argument) << ", "
        << static_cast<double>(worst_second);
    // The line is printed for passing sets too, so a shrinking margin can be seen before a bound
    // breaks.
    std::printf("%-5s %-26s worst %.4f ulp (extended %.2e)\n", Name(set.function), set.name.c_str(), worst_double,
                worst_extended);
  }
}

TEST(MathAccuracy, SqrtIsTheCorrectlyRoundedExtendedRoot) {
  // The list includes both ends of the extended range: the largest finite value and the smallest
  // subnormal, 2^-16445.
  for (long double x : {2.0L, 3.0L, 0x1.fffffffffffffffep+16383L, 0x1p-16445L, 0.5L, 1e-300L, 12345.678L}) {
    EXPECT_EQ(Call<Native>(Function::Sqrt, x, 0), sqrtl(x)) << static_cast<double>(x);
  }
}

// Exact results are exact: the step of the Hilbert curve and the powers of
// ten and of two.
TEST(MathAccuracy, ExactPowersAreExact) {
  struct Case {
    long double x, y, expected;
  };
  // The comparison is made on the extended result without rounding to double, so the root of 2 has
  // to match in all 64 significand bits, and 2^-16445 must not be flushed to zero.
  for (const Case& c : {Case{2, 6, 64}, Case{2, -1, 0.5L}, Case{2, 0.5L, 0x1.6a09e667f3bcc908p+0L},
                        Case{-2, 3, -8}, Case{4, 0.5L, 2}, Case{2, -16445, 0x1p-16445L}, Case{7, 1, 7}}) {
    EXPECT_EQ(Call<Native>(Function::Pow, c.x, c.y), c.expected) << static_cast<double>(c.x) << "^"
                                                                  << static_cast<double>(c.y);
  }
  // 10^22 is the last power of ten a double holds exactly, because 5^22 is below 2^53 and 5^23 is
  // not.
  for (int n = 0; n <= 22; ++n)
    EXPECT_EQ(static_cast<double>(Call<Native>(Function::Pow, 10, n)), std::pow(10.0, n)) << n;
  EXPECT_EQ(Call<Native>(Function::Log2, 0x1p-1000L, 0), -1000);
  EXPECT_EQ(Call<Native>(Function::Exp2, -30, 0), 0x1p-30L);
}

// Special values as C99 Annex F gives them: the same class and sign as
// glibc's double functions.
TEST(MathAccuracy, SpecialValuesFollowC99) {
  const double inf = INFINITY, nan = NAN;
  struct Case {
    Function f;
    double x, y;
  };
  const Case cases[] = {
      {Function::Sin, inf, 0},   {Function::Sin, -0.0, 0},  {Function::Sin, nan, 0},   {Function::Cos, -inf, 0},
      {Function::Cos, -0.0, 0},  {Function::Atan, inf, 0},  {Function::Atan, -inf, 0}, {Function::Atan, -0.0, 0},
      {Function::Sqrt, -1, 0},   {Function::Sqrt, -0.0, 0}, {Function::Sqrt, inf, 0},  {Function::Log2, 0, 0},
      {Function::Log2, -0.0, 0}, {Function::Log2, -1, 0},   {Function::Log2, inf, 0},  {Function::Log2, 1, 0},
      {Function::Log, 0, 0},     {Function::Log, -inf, 0},  {Function::Log, 1, 0},     {Function::Exp2, -inf, 0},
      {Function::Exp2, inf, 0},  {Function::Exp, -inf, 0},  {Function::Exp, 1e6, 0},   {Function::Exp, -1e6, 0},
      {Function::Pow, nan, 0},   {Function::Pow, 1, nan},   {Function::Pow, -1, inf},  {Function::Pow, -1, -inf},
      {Function::Pow, 0.5, inf}, {Function::Pow, 0.5, -inf}, {Function::Pow, 2, inf},  {Function::Pow, 2, -inf},
      {Function::Pow, -0.0, -3}, {Function::Pow, -0.0, -2}, {Function::Pow, -0.0, 3},  {Function::Pow, -0.0, 0.5},
      {Function::Pow, 0, -1},    {Function::Pow, -inf, -3}, {Function::Pow, -inf, -2}, {Function::Pow, -inf, 3},
      {Function::Pow, -inf, 2},  {Function::Pow, inf, -1},  {Function::Pow, inf, 0.5}, {Function::Pow, -2, 0.5},
      {Function::Pow, -2, inf},  {Function::Pow, nan, 1},   {Function::Pow, 2, 1e10},  {Function::Pow, -2, -1e10},
  };
  for (const Case& c : cases) {
    const double ours = static_cast<double>(Call<Native>(c.f, c.x, c.y));
    const double theirs = ExactAsDouble(c.f, c.x, c.y);
    if (std::isnan(theirs)) {
      EXPECT_TRUE(std::isnan(ours)) << Name(c.f) << "(" << c.x << ", " << c.y << ")";
    } else {
      EXPECT_EQ(fpu::BitCast<uint64_t>(ours), fpu::BitCast<uint64_t>(theirs))
          << Name(c.f) << "(" << c.x << ", " << c.y << ") = " << ours << ", not " << theirs;
    }
  }
}

}  // namespace
}  // namespace fpu_test
