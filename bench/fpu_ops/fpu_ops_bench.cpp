// Nanoseconds per operation of the emulator and of the x87 doing the same
// (long double), on normal operands. Each emulated row carries the native
// time and the ratio emulated/native as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "platform/fpu/emu/ext80.h"

namespace {

using namespace fpu::emu;

constexpr size_t kCount = 1024;  // operands cycle through arrays of this size
// Wraps an index without a division, which works only while kCount is a power of two: 1023 + 1 =
// 1024, and 1024 & 1023 = 0.
constexpr size_t kMask = kCount - 1;

// Builds the x87 value from its memory layout: eight bytes of significand, then two of sign and
// exponent. This needs a little-endian target whose long double is the 80-bit format.
long double ToNative(Ext80 a) {
  long double value = 0;
  std::memcpy(&value, &a.significand, 8);
  std::memcpy(reinterpret_cast<char*>(&value) + 8, &a.sign_exponent, 2);
  return value;
}

// Each native array holds the same values as its Ext80 counterpart at the same index, so both
// halves of a pair do the same work.
struct Operands {
  std::array<Ext80, kCount> a, b, integral_range;
  std::array<long double, kCount> native_a, native_b, native_integral_range;
  std::array<int64_t, kCount> integers;
  std::array<uint32_t, kCount> floats;
  std::array<uint64_t, kCount> doubles;
  std::array<int32_t, kCount> scales;
};

// Normal values between 2^-16 and 2^16 of either sign, values that fit in
// 16 bits for the integer conversions, normal binary32 and binary64 values.
const Operands& TheOperands() {
  // Built once on first use and kept until exit; the registered bodies refer to these arrays long
  // after RegisterAll has returned.
  static const Operands operands = [] {
    Operands o{};
    std::mt19937_64 engine(87);
    for (size_t i = 0; i < kCount; ++i) {
      // Draws a value with a random sign and an exponent within spread of the bias 0x3FFF. Bit 63
      // is the format's explicit integer bit and must be set for a normal value. With spread 16
      // the exponent field runs from 0x3FEF to 0x400F, so magnitudes start at 2^-16 and stay below
      // 2^17.
      const auto normal = [&](int spread) {
        const uint16_t sign = (engine() & 1) != 0 ? 0x8000 : 0;
        const int exponent = 0x3FFF - spread + static_cast<int>(engine() % (2 * spread + 1));
        return Ext80{engine() | (uint64_t{1} << 63), static_cast<uint16_t>(sign | exponent)};
      };
      o.a[i] = normal(16);
      o.b[i] = normal(16);
      // Spread 7 keeps magnitudes below 2^8, so even after rounding the result is at most 256 and
      // fits the narrowest conversion, to 16 bits.
      o.integral_range[i] = normal(7);
      o.native_a[i] = ToNative(o.a[i]);
      o.native_b[i] = ToNative(o.b[i]);
      o.native_integral_range[i] = ToNative(o.integral_range[i]);
      // Cut to 16 bits, from -32768 to 32767, so one array serves the 16, 32 and 64-bit
      // conversions.
      o.integers[i] = static_cast<int16_t>(engine());
      o.floats[i] = static_cast<uint32_t>(engine() % 0xFE000000u) + 0x00800000u;
      o.doubles[i] = engine() % 0xFFC0000000000000ull + 0x0010000000000000ull;
      // An exponent field of all ones means infinity or NaN. Flipping bit 62 turns 0x7FF into
      // 0x3FF, which gives a magnitude from 1 up to 2.
      if ((o.doubles[i] & 0x7FF0000000000000ull) == 0x7FF0000000000000ull) o.doubles[i] ^= uint64_t{1} << 62;
      // Scale exponents from -32 to 31.
      o.scales[i] = static_cast<int32_t>(engine() % 64) - 32;
    }
    return o;
  }();
  return operands;
}

// frndint rounds by the control word's current mode, which is nearest-even by default and so
// matches the emulated call.
long double NativeRoundToIntegral(long double x) {
  asm("frndint" : "+t"(x));
  return x;
}

// A C++ cast would truncate, so fistpl is used to round by the current mode. It pops its operand,
// and the "st" clobber tells the compiler that the register is gone.
int32_t NativeToInt32Nearest(long double x) {
  int32_t value;
  asm("fistpl %0" : "=m"(value) : "t"(x) : "st");
  return value;
}

// fildl pushes n above x, fxch brings x back to the top, fscale multiplies it by 2^n, and the last
// fstp overwrites n and pops, leaving one value as the constraint promises. For x = 3 and n = 4
// the top becomes 48.
long double NativeScale(long double x, int32_t n) {
  asm("fildl %1\n\tfxch\n\tfscale\n\tfstp %%st(1)" : "+t"(x) : "m"(n));
  return x;
}

// Average time of one body call, including the index step and loop; the emulated loop carries a
// similar overhead.
template <typename Body>
double NanosecondsPerOperation(const Body& body, uint64_t iterations) {
  const auto start = std::chrono::steady_clock::now();
  size_t i = 0;
  for (uint64_t n = 0; n < iterations; ++n) {
    body(i);
    i = (i + 1) & kMask;
  }
  const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / static_cast<double>(iterations);
}

// Registers an emulated and a native row. The outer lambdas copy the two bodies, since the
// parameters are gone when the benchmarks run.
template <typename Emulated, typename Native>
void RegisterPair(const std::string& name, Emulated emulated, Native native) {
  benchmark::RegisterBenchmark(("Emulated/" + name).c_str(), [=](benchmark::State& state) {
    // Timed here as well as by the library, because the ratio counter needs the figure inside the
    // body.
    const auto start = std::chrono::steady_clock::now();
    size_t i = 0;
    for (auto _ : state) {
      emulated(i);
      i = (i + 1) & kMask;
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const double emulated_ns = elapsed.count() / static_cast<double>(state.iterations());
    // The shortest of three native runs counts, which damps interruptions. Each makes 2^20 calls,
    // or 1024 passes over the operands.
    double native_ns = NanosecondsPerOperation(native, uint64_t{1} << 20);
    for (int run = 0; run < 2; ++run) native_ns = std::min(native_ns, NanosecondsPerOperation(native, uint64_t{1} << 20));
    state.counters["native_ns"] = native_ns;
    state.counters["emulated/native"] = emulated_ns / native_ns;
  });
  benchmark::RegisterBenchmark(("Native/" + name).c_str(), [=](benchmark::State& state) {
    size_t i = 0;
    for (auto _ : state) {
      native(i);
      i = (i + 1) & kMask;
    }
  });
}

void RegisterAll() {
  // The bodies capture these references, which name static arrays. A local copy of an array would
  // dangle once this function returns.
  const Operands& o = TheOperands();
  const auto& a = o.a;
  const auto& b = o.b;
  const auto& x = o.native_a;
  const auto& y = o.native_b;
  const auto& r = o.integral_range;
  const auto& nr = o.native_integral_range;
  using benchmark::DoNotOptimize;
  RegisterPair(
      "Add", [&](size_t i) { DoNotOptimize(Add(a[i], b[i])); }, [&](size_t i) { DoNotOptimize(x[i] + y[i]); });
  RegisterPair(
      "Sub", [&](size_t i) { DoNotOptimize(Sub(a[i], b[i])); }, [&](size_t i) { DoNotOptimize(x[i] - y[i]); });
  RegisterPair(
      "Mul", [&](size_t i) { DoNotOptimize(Mul(a[i], b[i])); }, [&](size_t i) { DoNotOptimize(x[i] * y[i]); });
  RegisterPair(
      "Div", [&](size_t i) { DoNotOptimize(Div(a[i], b[i])); }, [&](size_t i) { DoNotOptimize(x[i] / y[i]); });
  // Operands have either sign, so both sides take the absolute value first; a negative root would
  // time the invalid case.
  RegisterPair(
      "Sqrt", [&](size_t i) { DoNotOptimize(Sqrt(Abs(a[i]))); },
      [&](size_t i) { DoNotOptimize(__builtin_sqrtl(__builtin_fabsl(x[i]))); });
  // __builtin_isless is the quiet comparison, while the plain < of the next pair is the one that
  // signals on a quiet NaN.
  RegisterPair(
      "Compare", [&](size_t i) { DoNotOptimize(Compare(a[i], b[i])); },
      [&](size_t i) { DoNotOptimize(__builtin_isless(x[i], y[i])); });
  RegisterPair(
      "CompareSignaling", [&](size_t i) { DoNotOptimize(CompareSignaling(a[i], b[i])); },
      [&](size_t i) { DoNotOptimize(x[i] < y[i]); });
  RegisterPair(
      "Negate", [&](size_t i) { DoNotOptimize(Negate(a[i])); }, [&](size_t i) { DoNotOptimize(-x[i]); });
  RegisterPair(
      "Abs", [&](size_t i) { DoNotOptimize(Abs(a[i])); }, [&](size_t i) { DoNotOptimize(__builtin_fabsl(x[i])); });
  RegisterPair(
      "RoundToIntegral", [&](size_t i) { DoNotOptimize(RoundToIntegral(r[i], Rounding::NearestEven)); },
      [&](size_t i) { DoNotOptimize(NativeRoundToIntegral(nr[i])); });
  RegisterPair(
      "Scale", [&](size_t i) { DoNotOptimize(Scale(a[i], o.scales[i])); },
      [&](size_t i) { DoNotOptimize(NativeScale(x[i], o.scales[i])); });
  RegisterPair(
      "FromInt16", [&](size_t i) { DoNotOptimize(FromInt16(static_cast<int16_t>(o.integers[i]))); },
      [&](size_t i) { DoNotOptimize(static_cast<long double>(static_cast<int16_t>(o.integers[i]))); });
  RegisterPair(
      "FromInt32", [&](size_t i) { DoNotOptimize(FromInt32(static_cast<int32_t>(o.integers[i]))); },
      [&](size_t i) { DoNotOptimize(static_cast<long double>(static_cast<int32_t>(o.integers[i]))); });
  RegisterPair(
      "FromInt64", [&](size_t i) { DoNotOptimize(FromInt64(o.integers[i])); },
      [&](size_t i) { DoNotOptimize(static_cast<long double>(o.integers[i])); });
  RegisterPair(
      "ToInt32Nearest", [&](size_t i) { DoNotOptimize(ToInt32(r[i], Rounding::NearestEven)); },
      [&](size_t i) { DoNotOptimize(NativeToInt32Nearest(nr[i])); });
  // C++ conversions to integer truncate, which matches TowardZero; the small range keeps the
  // native cast defined.
  RegisterPair(
      "ToInt16TowardZero", [&](size_t i) { DoNotOptimize(ToInt16(r[i], Rounding::TowardZero)); },
      [&](size_t i) { DoNotOptimize(static_cast<int16_t>(nr[i])); });
  RegisterPair(
      "ToInt32TowardZero", [&](size_t i) { DoNotOptimize(ToInt32(r[i], Rounding::TowardZero)); },
      [&](size_t i) { DoNotOptimize(static_cast<int32_t>(nr[i])); });
  RegisterPair(
      "ToInt64TowardZero", [&](size_t i) { DoNotOptimize(ToInt64(r[i], Rounding::TowardZero)); },
      [&](size_t i) { DoNotOptimize(static_cast<int64_t>(nr[i])); });
  RegisterPair(
      "FromFloat32", [&](size_t i) { DoNotOptimize(FromFloat32(o.floats[i])); },
      [&](size_t i) {
        // The stored bits are copied into a float, so the timed work is the widening to long
        // double.
        float value;
        std::memcpy(&value, &o.floats[i], 4);
        DoNotOptimize(static_cast<long double>(value));
      });
  RegisterPair(
      "FromFloat64", [&](size_t i) { DoNotOptimize(FromFloat64(o.doubles[i])); },
      [&](size_t i) {
        double value;
        std::memcpy(&value, &o.doubles[i], 8);
        DoNotOptimize(static_cast<long double>(value));
      });
  // Magnitudes between 2^-16 and 2^17 fit both narrower formats, so these conversions round
  // without overflow or underflow.
  RegisterPair(
      "ToFloat32", [&](size_t i) { DoNotOptimize(ToFloat32(a[i])); },
      [&](size_t i) { DoNotOptimize(static_cast<float>(x[i])); });
  RegisterPair(
      "ToFloat64", [&](size_t i) { DoNotOptimize(ToFloat64(a[i])); },
      [&](size_t i) { DoNotOptimize(static_cast<double>(x[i])); });
}

}  // namespace

int main(int argc, char** argv) {
  // Registration must come before the run. Initialize removes the flags it knows, so an argument
  // still left is reported and ends the program with status 1.
  RegisterAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
