#include "math_samples.h"

#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/fpu/bit_cast.h"

namespace fpu_test {
namespace {

class Generator {
 public:
  explicit Generator(uint64_t seed) : engine_(seed) {}

  // A double with a random significand and a binary exponent in [lo, hi].
  long double Double(int lo, int hi, bool any_sign = true) {
    const int exponent = std::uniform_int_distribution<int>(lo, hi)(engine_);
    const uint64_t fraction = engine_() & ((uint64_t{1} << 52) - 1);
    double d = std::ldexp(1.0 + std::ldexp(static_cast<double>(fraction), -52), exponent);
    if (exponent < -1022) d = fpu::BitCast<double>(fraction);  // subnormals
    return (any_sign && (engine_() & 1)) ? -d : d;
  }
  // An extended value with a random 64-bit significand.
  long double Extended(int lo, int hi, bool any_sign = true) {
    const int exponent = std::uniform_int_distribution<int>(lo, hi)(engine_);
    const uint64_t significand = engine_() | (uint64_t{1} << 63);
    const long double v = std::ldexp(static_cast<long double>(significand), exponent - 63);
    return (any_sign && (engine_() & 1)) ? -v : v;
  }
  long double Uniform(long double a, long double b) {
    return a + (b - a) * std::uniform_real_distribution<double>(0, 1)(engine_);
  }
  uint64_t Bits() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

// The count must not be negative, as the cast would turn it into a huge reservation. The callable
// runs at once, so it may capture the caller's locals by reference.
template <class Make>
std::vector<Argument> Repeat(int count, Make make) {
  std::vector<Argument> arguments;
  arguments.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) arguments.push_back(make());
  return arguments;
}

std::vector<Argument> Unary(std::initializer_list<long double> values) {
  std::vector<Argument> arguments;
  for (long double v : values) arguments.push_back({v, 0});
  return arguments;
}

// k pi/2 rounded to `bits` bits: arguments whose reduced value is tiny.
long double NearMultipleOfPiOver2(uint64_t k, int bits) {
  mpfr_t v;
  // 400 bits leave a wide margin over the at most 64 bits of k and 64 of the result, so the
  // product's own error hardly ever matters when it is rounded to `bits`.
  mpfr_init2(v, 400);
  mpfr_const_pi(v, MPFR_RNDN);
  mpfr_mul_ui(v, v, k, MPFR_RNDN);
  // Halving changes only the exponent, so this step adds no rounding error.
  mpfr_div_2ui(v, v, 1, MPFR_RNDN);
  mpfr_t r;
  mpfr_init2(r, bits);
  mpfr_set(r, v, MPFR_RNDN);
  // With at most 64 bits in r, an extended long double holds it exactly and this conversion rounds
  // nothing.
  const long double result = mpfr_get_ld(r, MPFR_RNDN);
  mpfr_clear(v);
  mpfr_clear(r);
  return result;
}

std::vector<Argument> TrigHardCases(Generator& g, int count) {
  std::vector<Argument> arguments = Unary({
      0x1.6ac5b262ca1ffp+849L,  // the double closest to a multiple of pi/2
      0x1.921fb54442d18p+0L, 0x1.921fb54442d18p+1L, 0x1.921fb54442d18p+2L,
      0x1.921fb54442d1846ap+0L, 0x1.921fb54442d1846ap+1L,
      0x1p20L, -0x1p20L, 0x1.fffffffffffffp+19L, 0x1.fffffffffffffffep+19L,
      0x1.fffffffffffffp+1023L, 0x1.fffffffffffffffep+16383L, 0x1p-1074L, 0x1p-16445L,
      0x1.921fb54442d18p-1L, 0x1.921fb54442d19p-1L, 1e22L, 0x1p-32L, 0x1.fffffffffffffp-33L,
      0.5L, 0x1.fffffffffffffffep-2L, -0.5L,  // the edge of the unreduced range
      0x1.fffffffffffffp-1L, 1.0L, 0x1.fffffffffffffffep+0L, 2.0L,  // binade edges of the integer multiplier
      0x1.2d97c7f3321d2p+1L, 0x1.f6a7a2955385ep+1L,  // 3pi/4 and 5pi/4: quadrant edges
  });
  // The tabulated multiples of pi/2 below 32, and the edge of the table.
  for (uint64_t k = 1; k <= 21; ++k)
    for (int bits : {53, 64}) {
      // 20 pi/2 is about 31.4 and 21 pi/2 about 33.0, so the loop ends one multiple past 32.
      arguments.push_back({NearMultipleOfPiOver2(k, bits), 0});
      arguments.push_back({-NearMultipleOfPiOver2(k, bits), 0});
    }
  for (long double x : {32.0L, 0x1.fffffffffffffp+4L, 0x1.fffffffffffffffep+4L, -32.0L, 31.5L})
    arguments.push_back({x, 0});
  for (int i = 0; i < count; ++i) {
    // The random shift of 0 to 61 gives multipliers of many lengths instead of nearly always huge
    // ones. A k of 0 is replaced by 1 below, since it would only yield the argument 0.
    const uint64_t k = g.Bits() >> (g.Bits() % 62);
    arguments.push_back({NearMultipleOfPiOver2(k == 0 ? 1 : k, (i & 1) ? 64 : 53), 0});
  }
  return arguments;
}

std::vector<Argument> AtanHardCases() {
  std::vector<Argument> arguments = Unary({0x1p-6L, 0x1p6L, 0x1.fffffffffffffffep-7L, 0x1.fffffffffffffffep+5L,
                                           0x1p-33L, 0x1p-34L, 1e300L, 0x1.fffffffffffffffep+16383L, 1.0L,
                                           0x1p-16445L, -0x1p-6L, -0x1p6L, 0x1.0000000000000002p+6L});
  for (int e = -6; e <= 5; ++e)
    for (int i = 0; i <= 32; ++i) {
      // Steps of 1/32 across each binade from 2^-6 to 2^6; e = 0 and i = 8 give 1.25. The point at
      // i = 32 is the first of the next binade again, a harmless repeat.
      const long double edge = std::ldexp(1.0L + i / 32.0L, e);
      arguments.push_back({std::nextafter(edge, 0.0L), 0});
      arguments.push_back({edge, 0});
      arguments.push_back({-edge, 0});
    }
  return arguments;
}

std::vector<Argument> LogHardCases() {
  std::vector<Argument> arguments = Unary({1.0L, 2.0L, 0.5L, 0x1p-1074L, 0x1p-16445L, 0x1.fffffffffffffp+1023L,
                                           0x1.fffffffffffffffep+16383L, 0x1.6a09e667f3bcdp+0L,
                                           0x1.6a09e667f3bccp+0L, 0x1.6a09e667f3bcc908p-1L});
  // The offsets shrink to the last bit of the extended format. At k = 64 the sum 1 + 2^-64 rounds
  // back to 1, while 1 - 2^-64 is still exact, because values lie twice as close below 1.
  for (int k = 1; k <= 64; ++k) {
    arguments.push_back({1.0L + std::ldexp(1.0L, -k), 0});
    arguments.push_back({1.0L - std::ldexp(1.0L, -k), 0});
    arguments.push_back({1.0L + std::ldexp(1.0L, -k) * 3, 0});
  }
  for (int j = -75; j <= 106; ++j) {
    // The edges lie halfway between multiples of 1/256, from 1 - 74.5/256, about 0.709, to 1 +
    // 106.5/256, about 1.416: roughly from the root of 1/2 to the root of 2.
    const long double edge = 1.0L + (j + 0.5L) / 256.0L;
    arguments.push_back({edge, 0});
    arguments.push_back({std::nextafter(edge, 0.0L), 0});
  }
  // Doubles at the ends of the reduction's intervals 1 + t/256, halved from t = 106 on.
  for (int t = 0; t <= 256; ++t) {
    const double edge = 1.0 + t / 256.0;
    // The neighbours here are the next doubles, not the next extended values as in the loop above.
    // The last factor moves the edge down to the smallest normal doubles.
    for (double x : {edge, std::nextafter(edge, 0.0), edge / 2, std::nextafter(edge / 2, 0.0), edge * 0x1p-1022})
      arguments.push_back({x, 0});
  }
  for (int k = 1; k <= 8; ++k) {
    // Doubles are 2^-52 apart above 1 and 2^-53 below it, so these are the eight nearest on each
    // side.
    arguments.push_back({1.0 + k * 0x1p-52, 0});
    arguments.push_back({1.0 - k * 0x1p-53, 0});
  }
  return arguments;
}

std::vector<Argument> Exp2HardCases(Function f) {
  // Since exp(v ln 2) = 2^v, scaling by ln 2 lets one table aim at the same results for both
  // functions: 1024 becomes about 709.78 for Exp.
  const long double scale = f == Function::Exp ? 0.69314718055994530942L : 1.0L;
  std::vector<Argument> arguments;
  for (long double v : {1024.0L, 1023.9999999L, 1023.0L, -1022.0L, -1074.0L, -1075.0L, -1074.5L, -1060.3L,
                        0x1p-70L, -0x1p-70L, 0.0078125L, -0.0078125L, 0.5L, 16383.9L, -16445.0L, 1e-4000L, 64.0L,
                        -16500.0L, 16400.5L})
    arguments.push_back({v * scale, 0});
  for (int k = 1; k <= 127; ++k) arguments.push_back({scale * k / 128.0L, 0});
  // Doubles at the edges of the fast path: the result's binade at the ends of
  // the double range, and halfway between multiples of 2^-10.
  for (double v : {1023.9999999999999, 1023.5, -1022.0, -1021.9995, -1022.0000000001, 1024.0, 0x1p-11, -0x1p-11,
                   0x1.0000000000001p-11, 0x1.fffffffffffffp-12, 0x1p-60, -0x1p-1074, 0x1p-10, -0x1p-10,
                   0x1.fffffffffffffp-11, -0x1.fffffffffffffp-11, 3.0, -5.0, 1023.9990234375, 0x1.ffffffffffffep+9})
    arguments.push_back({v * scale, 0});
  for (int j = -9; j <= 9; j += 3) {
    // For j = 3 this is 7/2048, halfway between 3/1024 and 4/1024. The neighbours on both sides
    // make the rounding go each way.
    const double tie = (2 * j + 1) / 2048.0;
    for (double v : {tie, std::nextafter(tie, 1.0), std::nextafter(tie, -1.0)}) arguments.push_back({v * scale, 0});
  }
  return arguments;
}

std::vector<Argument> PowHardCases(Generator& g, int count) {
  // Bases next to 1 with huge exponents magnify any error in the logarithm: 1 + 2^-52 to the power
  // 2^62 is about 2^1477, and 1 - 2^-53 to the same power about 2^-739. A negative base with a
  // fractional exponent, as in {-8, 1/3}, has no real result under pow and gives NaN.
  std::vector<Argument> arguments = {
      {2, 6}, {2, -0.5L}, {2, -1 / 2.1L}, {10, 2}, {10, 22}, {10, -5}, {-2, 3}, {-2, -3}, {-8, 1 / 3.0L},
      {3, 0.5L}, {0.5L, 1074}, {2, 1023.9999L}, {2, -1074.5L}, {1e300L, 1.0000001L}, {0x1p-1074L, 0.5L},
      {1 + 0x1p-52L, 0x1p62L}, {1 - 0x1p-53L, 0x1p62L}, {1 + 0x1p-63L, 0x1p72L}, {-1, 0x1p70L},
      // the edges of the fast path: |y| near 8, y not a double, x at the ends of the double range
      {1000, 0x1.fffffffffffffp+2L}, {1000, -0x1.fffffffffffffp+2L}, {0.001L, 8}, {3, 0x1.fffffffffffffffep+2L},
      {10, 0x1.0000000000001p-1L}, {10, 0x1.0000000000000002p-1L}, {0x1p-1021L, 0.5L}, {0x1p-1022L, 0.5L},
      {0x1.fffffffffffffp+1021L, 0.9L}, {0x1p1022L, 0.9L}, {7, 0x1p-16000L}, {1.5L, -0x1p-1074L},
      // the edges of the fast path for doubles: |E| <= 1020, y a normal double, 2^n a normal double
      {0x1p1020L, 1.0039L}, {0x1.fffffffffffffp+1020L, -0.99L}, {0x1p1021L, 0.999L}, {0x1p-1020L, 1.0019L},
      {0x1.fffffffffffffp-1021L, 0.999L}, {3, 0x1p-1022L}, {3, -0x1p-1023L}, {0.75L, 0x1.fffffffffffffp+2L},
      {1e300L, 0x1p-22L}, {1e-300L, -0x1p-22L}, {1e300L, 0x1.fffffffffffffp-23L}, {0x1p-1022L, 0x1p-22L},
      {0x1p1016L, 1.0079L}, {0x1p1016L, 1.0078125L}, {0x1p-1016L, 1.00586L}, {0x1p-1016L, 1.0059L},
      {0x1.fffffffffffffp+0L, 7.5L}, {0x1.6ap+0L, 7.99L}, {0x1.69fffffffffffp+0L, -7.99L}, {1, 7.99L},
      {1.0000000000000002L, 0x1.fffffffffffffp+2L}, {0x1.fffffffffffffp-1L, -0x1.fffffffffffffp+2L}};
  // x at both ends of the fast path's intervals of m, y near 8: the largest remainders.
  for (int t = 0; t <= 256; t += 15) {
    // t stops at 255, the last multiple of 15 in range. The edge is exact as a double, so the
    // second x is the double just below it.
    const long double edge = 1.0L + t / 256.0L;
    for (long double x : {edge, static_cast<long double>(std::nextafter(static_cast<double>(edge), 0.0))})
      for (long double y : {7.9999L, -7.9999L, 0.4999L}) arguments.push_back({x, y});
  }
  // x near 1 with y large: y log2 x near the ends of the double range.
  for (int i = 0; i < count; ++i) {
    const int k = 30 + static_cast<int>(g.Bits() % 30);
    const long double x = 1.0L + g.Uniform(-1, 1) * std::ldexp(1.0L, -k);
    const long double target = g.Uniform(-1070, 1023);
    // Dividing the wanted binary exponent by log2 x makes x^y come out near 2^target. For x = 1 +
    // 2^-40 and a target of 100, y is about 7.6e13. Rounding y to an integer hardly shifts the
    // result, as log2 x is so small.
    const long double y = std::nearbyint(target / std::log2(x));
    arguments.push_back({x, y});
  }
  return arguments;
}

}  // namespace

// An unset, non-numeric, zero or negative setting gives the fallback.
int SampleCount(int fallback) {
  const char* text = std::getenv("FPDEMO_MATH_SAMPLES");
  const int count = text ? std::atoi(text) : 0;
  return count > 0 ? count : fallback;
}

std::vector<SampleSet> AllSampleSets(int count, uint64_t seed) {
  Generator g(seed);
  std::vector<SampleSet> sets;
  const auto add = [&](const char* name, Function f, std::vector<Argument> arguments) {
    sets.push_back({name, f, std::move(arguments)});
  };
  // Sin and Cos draw separately, so they share the ranges but not the random arguments.
  for (Function f : {Function::Sin, Function::Cos}) {
    add("small doubles", f, Repeat(count, [&] { return Argument{g.Uniform(-10, 10), 0}; }));
    add("doubles of every size", f, Repeat(count, [&] { return Argument{g.Double(-1074, 1023), 0}; }));
    add("extended values", f, Repeat(count, [&] { return Argument{g.Extended(-80, 16383), 0}; }));
    add("moderate extended values", f, Repeat(count, [&] { return Argument{g.Extended(-3, 22), 0}; }));
    // The count governs only the random part; the fixed cases are added even when count / 4 is 0.
    add("near multiples of pi/2", f, TrigHardCases(g, count / 4));
  }
  add("doubles of every size", Function::Atan, Repeat(count, [&] { return Argument{g.Double(-1074, 1023), 0}; }));
  add("extended values", Function::Atan, Repeat(count, [&] { return Argument{g.Extended(-40, 40), 0}; }));
  add("table edges", Function::Atan, AtanHardCases());
  // Roots and logarithms of negative numbers are NaN, so the sign is switched off for these draws;
  // the generator then also spends no number on it.
  add("doubles of every size", Function::Sqrt,
      Repeat(count, [&] { return Argument{g.Double(-1074, 1023, false), 0}; }));
  for (Function f : {Function::Log2, Function::Log}) {
    add("doubles of every size", f, Repeat(count, [&] { return Argument{g.Double(-1074, 1023, false), 0}; }));
    add("near 1", f, Repeat(count, [&] { return Argument{g.Extended(-1, 0, false), 0}; }));
    // The offset is below 1 in size, so the argument stays positive. The cast rounds the sum to
    // double, and the smallest offsets vanish: 1 + 2^-60 becomes 1.
    add("doubles near 1", f, Repeat(count, [&] { return Argument{static_cast<double>(1 + g.Double(-60, -1)), 0}; }));
    add("extended values", f, Repeat(count, [&] { return Argument{g.Extended(-16445, 16383, false), 0}; }));
    add("hard cases", f, LogHardCases());
  }
  for (Function f : {Function::Exp2, Function::Exp}) {
    // For Exp2 this runs slightly past both ends of the double range; for Exp it goes much
    // further, as e^1030 is about 2^1486.
    add("whole range", f, Repeat(count, [&] { return Argument{g.Uniform(-1080, 1030), 0}; }));
    add("doubles", f, Repeat(count, [&] { return Argument{static_cast<double>(g.Uniform(-1080, 1030)), 0}; }));
    add("small", f, Repeat(count, [&] { return Argument{g.Double(-80, 0), 0}; }));
    add("hard cases", f, Exp2HardCases(f));
  }
  // x lies below 2^21 and above 2^-21 and y within 40, so results stay within 2^840 and 2^-840,
  // inside the double range.
  add("moderate", Function::Pow, Repeat(count, [&] {
        return Argument{g.Double(-20, 20, false), g.Uniform(-40, 40)};
      }));
  // y is rounded to an integer because a negative x with a fractional y would give only NaN.
  add("negative x, integral y", Function::Pow, Repeat(count, [&] {
        return Argument{-g.Double(-8, 8, false), std::nearbyint(g.Uniform(-100, 100))};
      }));
  // The exponent of the result can reach about 1.2 times 1074, or 1289, so some results leave the
  // double range but still fit the extended one.
  add("wide x", Function::Pow, Repeat(count, [&] {
        return Argument{g.Double(-1074, 1023, false), g.Uniform(-1.2L, 1.2L)};
      }));
  add("hard cases", Function::Pow, PowHardCases(g, count));
  return sets;
}

}  // namespace fpu_test
