#pragma once
// This computer's x87 as an arithmetic of the policies (policy.h): every
// operation one x87 instruction in the default control word (round to
// nearest even, 64-bit precision). The only x87 code of the program; a build
// without FPDEMO_X87 never includes it.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/fpu/bit_cast.h"
#include "platform/fpu/emu/ext80.h"
#include "platform/fpu/storage.h"

#if !FPDEMO_X87
#error "x87_arithmetic.h needs a build with FPDEMO_X87"
#endif

namespace fpu {

struct X87Arithmetic {
  using Extended = long double;

  static Extended Add(Extended a, Extended b) { return a + b; }
  static Extended Sub(Extended a, Extended b) { return a - b; }
  static Extended Mul(Extended a, Extended b) { return a * b; }
  static Extended Div(Extended a, Extended b) { return a / b; }
  static Extended Negate(Extended a) { return -a; }
  static Extended Abs(Extended a) { return __builtin_fabsl(a); }
  static Extended Sqrt(Extended a) {
    asm("fsqrt" : "+t"(a));
    return a;
  }
  // a * 2^n (fscale).
  static Extended Scale(Extended a, int32_t n) {
    const Extended scale = n;
    asm("fscale" : "+t"(a) : "u"(scale));
    return a;
  }

  // condition ? if_true : if_false without a branch (fcmov).
  static Extended Select(bool condition, Extended if_true, Extended if_false) {
    asm("test %[c], %[c]\n\tfcmovne %[t], %%st" : "+t"(if_false) : [t] "u"(if_true), [c] "r"(condition) : "cc");
    return if_false;
  }

  static bool Less(Extended a, Extended b) { return a < b; }
  static bool LessEqual(Extended a, Extended b) { return a <= b; }
  static bool Equal(Extended a, Extended b) { return a == b; }
  static bool Unordered(Extended a, Extended b) { return __builtin_isunordered(a, b); }

  static Extended FromFloat32(Float32 v) { return BitCast<float>(v.bits); }
  static Extended FromFloat64(Float64 v) { return BitCast<double>(v.bits); }
  static Float32 ToFloat32(Extended a) { return Float32{BitCast<uint32_t>(static_cast<float>(a))}; }
  static Float64 ToFloat64(Extended a) { return Float64{BitCast<uint64_t>(static_cast<double>(a))}; }

  static Extended FromInt16(int16_t v) { return v; }
  static Extended FromInt32(int32_t v) { return v; }
  static Extended FromInt64(int64_t v) { return v; }
  // fistp (round to nearest even) and fisttp (toward zero); out of range
  // and NaN give the integer indefinite, the most negative value.
  static int16_t ToInt16(Extended a) {
    int16_t r;
    asm("fistps %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }
  static int32_t ToInt32(Extended a) {
    int32_t r;
    asm("fistpl %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }
  static int64_t ToInt64(Extended a) {
    int64_t r;
    asm("fistpll %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }
  static int16_t TruncToInt16(Extended a) {
    int16_t r;
    asm("fisttps %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }
  static int32_t TruncToInt32(Extended a) {
    int32_t r;
    asm("fisttpl %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }
  static int64_t TruncToInt64(Extended a) {
    int64_t r;
    asm("fisttpll %0" : "=m"(r) : "t"(a) : "st");
    return r;
  }

  // The 80-bit pattern, for the integer steps of the math library, read
  // where the value lives: no 80-bit store when it is already in memory.
  static constexpr emu::Ext80 ToBits(const Extended& a) {
    if (std::is_constant_evaluated()) return BitCast<emu::Ext80>(a);
    emu::Ext80 bits{};
    std::memcpy(&bits, &a, 10);
    return bits;
  }
  static constexpr Extended FromBits(emu::Ext80 bits) { return BitCast<Extended>(bits); }

  static consteval Extended FromLiteral(long double v) { return v; }
  static consteval Extended FromLiteral(double v) { return v; }
  static consteval Extended FromLiteral(float v) { return v; }

  static void Reset() { asm volatile("fninit"); }

  // Tabulated constants of the math library: an exact double is read with
  // one 8-byte load, any other extended constant as the exact sum of two
  // doubles, both far cheaper on the x87 than an 80-bit load.
  struct ConstantFormat {
    struct Entry {
      double hi, lo;
    };
    static consteval Entry Make(long double value) {
      const double hi = static_cast<double>(value);
      const double lo = static_cast<double>(value - hi);
      if (static_cast<long double>(hi) + static_cast<long double>(lo) != value) throw "not a sum of two doubles";
      return {hi, lo};
    }
    static long double Load(const Entry& e) {
      long double lo = e.lo;
      asm("" : "+t"(lo));  // keeps the sum from being folded back into an 80-bit load
      return e.hi + lo;
    }
    static long double LoadDouble(const Entry& e) { return e.hi; }
  };
};

}  // namespace fpu
