#pragma once
// Arithmetic policies of the floating-point package and the value type that
// program code computes with.
//
// A floating-point routine is written once as a template over a policy P and
// compiled for both paths (see site.h):
//   - fpu::Native computes in this machine's x87 (long double, 80-bit);
//   - fpu::Emulated computes in the software x87 of platform/fpu/emu, integer
//     instructions only.
// Both give the same bits for every operation, so a routine gives the same
// results on both paths. Values are kept between routines in IEEE storage
// (Float32, Float64), shared by both paths; they are widened exactly when
// loaded and rounded to nearest when stored, as the x87 does.
//
//   template <class P> void Step(Turtle& t) {
//     Real<P> angle = Real<P>(t.heading) * Lit<P>(0.017453292);
//     t.x = (Real<P>(t.x) + Real<P>(t.step) * Cos(angle)).ToFloat32();
//   }
//
// Every operation of a Real is charged to the period machine's cost meter
// as the instruction a 1988 compiler emits for it (platform/pc/work.h), on
// the policy's path; literals cost nothing, as constants folded into an
// instruction's operand.
//
// Literal constants go through Lit<P>(), which converts at compile time: a
// double literal gives the double's value, a float literal the float's, so
// Lit<P>(0.1) and Lit<P>(0.1f) are the C constants 0.1 and 0.1f. No hardware
// floating-point instruction is generated for them, so they are allowed in
// the emulated (-mgeneral-regs-only) translation units.
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/fpu/emu/ext80.h"
#include "platform/pc/cost_meter.h"

namespace fpu {

// IEEE binary32 and binary64 values as bit patterns. == compares bits.
struct Float32 {
  uint32_t bits = 0;
  friend constexpr bool operator==(Float32, Float32) = default;
};
struct Float64 {
  uint64_t bits = 0;
  friend constexpr bool operator==(Float64, Float64) = default;
};

// Storage constants from C literals: Float32Of(1.8f), Float64Of(0.5).
consteval Float32 Float32Of(float value) { return Float32{std::bit_cast<uint32_t>(value)}; }
consteval Float64 Float64Of(double value) { return Float64{std::bit_cast<uint64_t>(value)}; }

namespace detail {

// Exact widening of IEEE bit patterns to the x87 layout, usable at compile
// time. Only finite values and infinities occur in literals.
constexpr emu::Ext80 WidenIeee(uint64_t significand, int exponent_field, bool negative,
                               int significand_bits, int exponent_bias, int max_exponent_field) {
  const uint16_t sign = negative ? 0x8000 : 0;
  if (exponent_field == max_exponent_field) {
    const uint64_t payload = significand << (63 - significand_bits);
    return emu::Ext80{0x8000000000000000u | payload, static_cast<uint16_t>(sign | 0x7FFF)};
  }
  if (exponent_field == 0) {
    if (significand == 0) return emu::Ext80{0, sign};
    int exponent = 1 - exponent_bias - significand_bits;
    uint64_t s = significand;
    const int shift = std::countl_zero(s);
    s <<= shift;
    exponent += 63 - shift;
    return emu::Ext80{s, static_cast<uint16_t>(sign | (exponent + 16383))};
  }
  const uint64_t s = (significand | (uint64_t{1} << significand_bits)) << (63 - significand_bits);
  return emu::Ext80{s, static_cast<uint16_t>(sign | (exponent_field - exponent_bias + 16383))};
}

constexpr emu::Ext80 WidenFloat64(uint64_t bits) {
  return WidenIeee(bits & 0xFFFFFFFFFFFFFu, static_cast<int>((bits >> 52) & 0x7FF), (bits >> 63) != 0,
                   52, 1023, 0x7FF);
}
constexpr emu::Ext80 WidenFloat32(uint32_t bits) {
  return WidenIeee(bits & 0x7FFFFFu, static_cast<int>((bits >> 23) & 0xFF), (bits >> 31) != 0, 23, 127,
                   0xFF);
}

}  // namespace detail

// The x87 in hardware. Every operation is one x87 instruction in the
// default control word (round to nearest even, 64-bit precision).
struct Native {
  using Extended = long double;
  static constexpr pc::FloatPath kPath = pc::FloatPath::kCoprocessor;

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

  static Extended FromFloat32(Float32 v) { return std::bit_cast<float>(v.bits); }
  static Extended FromFloat64(Float64 v) { return std::bit_cast<double>(v.bits); }
  static Float32 ToFloat32(Extended a) { return Float32{std::bit_cast<uint32_t>(static_cast<float>(a))}; }
  static Float64 ToFloat64(Extended a) { return Float64{std::bit_cast<uint64_t>(static_cast<double>(a))}; }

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
    if (std::is_constant_evaluated()) return std::bit_cast<emu::Ext80>(a);
    emu::Ext80 bits{};
    std::memcpy(&bits, &a, 10);
    return bits;
  }
  static constexpr Extended FromBits(emu::Ext80 bits) { return std::bit_cast<Extended>(bits); }

  static consteval Extended FromLiteral(long double v) { return v; }
  static consteval Extended FromLiteral(double v) { return v; }
  static consteval Extended FromLiteral(float v) { return v; }
};

// The software x87 (platform/fpu/emu): the same operations, bit for bit.
struct Emulated {
  using Extended = emu::Ext80;
  static constexpr pc::FloatPath kPath = pc::FloatPath::kEmulator;

  static Extended Add(Extended a, Extended b) { return emu::Add(a, b); }
  static Extended Sub(Extended a, Extended b) { return emu::Sub(a, b); }
  static Extended Mul(Extended a, Extended b) { return emu::Mul(a, b); }
  static Extended Div(Extended a, Extended b) { return emu::Div(a, b); }
  static Extended Negate(Extended a) { return emu::Negate(a); }
  static Extended Abs(Extended a) { return emu::Abs(a); }
  static Extended Sqrt(Extended a) { return emu::Sqrt(a); }
  static Extended Scale(Extended a, int32_t n) { return emu::Scale(a, n); }

  static Extended Select(bool condition, Extended if_true, Extended if_false) {
    const uint64_t mask = 0 - static_cast<uint64_t>(condition);
    return Extended{(if_true.significand & mask) | (if_false.significand & ~mask),
                    static_cast<uint16_t>((if_true.sign_exponent & mask) | (if_false.sign_exponent & ~mask))};
  }

  static bool Less(Extended a, Extended b) { return emu::Compare(a, b) == emu::Ordering::Less; }
  static bool LessEqual(Extended a, Extended b) {
    const emu::Ordering o = emu::Compare(a, b);
    return o == emu::Ordering::Less || o == emu::Ordering::Equal;
  }
  static bool Equal(Extended a, Extended b) { return emu::Compare(a, b) == emu::Ordering::Equal; }
  static bool Unordered(Extended a, Extended b) { return emu::Compare(a, b) == emu::Ordering::Unordered; }

  static Extended FromFloat32(Float32 v) { return emu::FromFloat32(v.bits); }
  static Extended FromFloat64(Float64 v) { return emu::FromFloat64(v.bits); }
  static Float32 ToFloat32(Extended a) { return Float32{emu::ToFloat32(a)}; }
  static Float64 ToFloat64(Extended a) { return Float64{emu::ToFloat64(a)}; }

  static Extended FromInt16(int16_t v) { return emu::FromInt16(v); }
  static Extended FromInt32(int32_t v) { return emu::FromInt32(v); }
  static Extended FromInt64(int64_t v) { return emu::FromInt64(v); }
  static int16_t ToInt16(Extended a) { return emu::ToInt16(a, emu::Rounding::NearestEven); }
  static int32_t ToInt32(Extended a) { return emu::ToInt32(a, emu::Rounding::NearestEven); }
  static int64_t ToInt64(Extended a) { return emu::ToInt64(a, emu::Rounding::NearestEven); }
  static int16_t TruncToInt16(Extended a) { return emu::ToInt16(a, emu::Rounding::TowardZero); }
  static int32_t TruncToInt32(Extended a) { return emu::ToInt32(a, emu::Rounding::TowardZero); }
  static int64_t TruncToInt64(Extended a) { return emu::ToInt64(a, emu::Rounding::TowardZero); }

  static constexpr emu::Ext80 ToBits(Extended a) { return a; }
  static constexpr Extended FromBits(emu::Ext80 bits) { return bits; }

  static consteval Extended FromLiteral(long double v) { return std::bit_cast<emu::Ext80>(v); }
  static consteval Extended FromLiteral(double v) {
    return detail::WidenFloat64(std::bit_cast<uint64_t>(v));
  }
  static consteval Extended FromLiteral(float v) {
    return detail::WidenFloat32(std::bit_cast<uint32_t>(v));
  }
};

// An extended-precision value computed under policy P. Arithmetic and
// comparisons are the x87's; conversions to storage round to nearest.
template <class P>
class Real {
 public:
  using Policy = P;
  using Extended = typename P::Extended;

  constexpr Real() : value_{} {}  // +0
  constexpr explicit Real(Extended value) : value_(value) {}
  explicit Real(Float32 v) : value_(P::FromFloat32(v)) { Charge(pc::FloatWork::kLoadFloat32); }
  explicit Real(Float64 v) : value_(P::FromFloat64(v)) { Charge(pc::FloatWork::kLoadFloat64); }
  explicit Real(int16_t v) : value_(P::FromInt16(v)) { Charge(pc::FloatWork::kLoadInt16); }
  explicit Real(int32_t v) : value_(P::FromInt32(v)) { Charge(pc::FloatWork::kLoadInt32); }
  explicit Real(int64_t v) : value_(P::FromInt64(v)) { Charge(pc::FloatWork::kLoadInt64); }

  static constexpr Real FromBits(emu::Ext80 bits) { return Real(P::FromBits(bits)); }

  constexpr Extended Value() const { return value_; }
  constexpr emu::Ext80 Bits() const { return P::ToBits(value_); }

  Float32 ToFloat32() const { return Charged(pc::FloatWork::kStoreFloat32, P::ToFloat32(value_)); }
  Float64 ToFloat64() const { return Charged(pc::FloatWork::kStoreFloat64, P::ToFloat64(value_)); }
  // Rounded to the nearest integer, ties to even.
  int16_t ToInt16() const { return Charged(pc::FloatWork::kRoundToInt16, P::ToInt16(value_)); }
  int32_t ToInt32() const { return Charged(pc::FloatWork::kRoundToInt32, P::ToInt32(value_)); }
  int64_t ToInt64() const { return Charged(pc::FloatWork::kRoundToInt64, P::ToInt64(value_)); }
  // Truncated toward zero (C's conversion).
  int16_t TruncToInt16() const { return Charged(pc::FloatWork::kTruncToInt16, P::TruncToInt16(value_)); }
  int32_t TruncToInt32() const { return Charged(pc::FloatWork::kTruncToInt32, P::TruncToInt32(value_)); }
  int64_t TruncToInt64() const { return Charged(pc::FloatWork::kTruncToInt64, P::TruncToInt64(value_)); }

  friend Real operator+(Real a, Real b) { return Charged(pc::FloatWork::kAdd, Real(P::Add(a.value_, b.value_))); }
  friend Real operator-(Real a, Real b) { return Charged(pc::FloatWork::kSub, Real(P::Sub(a.value_, b.value_))); }
  friend Real operator*(Real a, Real b) { return Charged(pc::FloatWork::kMul, Real(P::Mul(a.value_, b.value_))); }
  friend Real operator/(Real a, Real b) { return Charged(pc::FloatWork::kDiv, Real(P::Div(a.value_, b.value_))); }
  friend Real operator-(Real a) { return Charged(pc::FloatWork::kNegate, Real(P::Negate(a.value_))); }
  Real& operator+=(Real b) { return *this = *this + b; }
  Real& operator-=(Real b) { return *this = *this - b; }
  Real& operator*=(Real b) { return *this = *this * b; }
  Real& operator/=(Real b) { return *this = *this / b; }

  // IEEE comparisons: every one but != is false when a NaN takes part.
  friend bool operator<(Real a, Real b) { return Charged(pc::FloatWork::kCompare, P::Less(a.value_, b.value_)); }
  friend bool operator<=(Real a, Real b) {
    return Charged(pc::FloatWork::kCompare, P::LessEqual(a.value_, b.value_));
  }
  friend bool operator>(Real a, Real b) { return Charged(pc::FloatWork::kCompare, P::Less(b.value_, a.value_)); }
  friend bool operator>=(Real a, Real b) {
    return Charged(pc::FloatWork::kCompare, P::LessEqual(b.value_, a.value_));
  }
  friend bool operator==(Real a, Real b) { return Charged(pc::FloatWork::kCompare, P::Equal(a.value_, b.value_)); }
  friend bool operator!=(Real a, Real b) { return Charged(pc::FloatWork::kCompare, !P::Equal(a.value_, b.value_)); }

  static void Charge(pc::FloatWork work) { pc::Charge(P::kPath, work); }
  template <class T>
  static T Charged(pc::FloatWork work, T result) {
    Charge(work);
    return result;
  }

 private:
  Extended value_;
};

template <class P>
Real<P> Abs(Real<P> a) {
  return Real<P>::Charged(pc::FloatWork::kAbs, Real<P>(P::Abs(a.Value())));
}
// condition ? if_true : if_false, without a branch.
template <class P>
Real<P> Select(bool condition, Real<P> if_true, Real<P> if_false) {
  return Real<P>(P::Select(condition, if_true.Value(), if_false.Value()));
}
template <class P>
bool IsNaN(Real<P> a) {
  return Real<P>::Charged(pc::FloatWork::kCompare, P::Unordered(a.Value(), a.Value()));
}

// Compile-time constants: Lit<P>(0.017453292) is the double 0.017453292,
// Lit<P>(2.1f) the float 2.1f, both widened exactly; Lit<P>(0x1p-3L) an
// extended constant.
template <class P>
consteval Real<P> Lit(long double value) {
  return Real<P>(P::FromLiteral(value));
}
template <class P>
consteval Real<P> Lit(double value) {
  return Real<P>(P::FromLiteral(value));
}
template <class P>
consteval Real<P> Lit(float value) {
  return Real<P>(P::FromLiteral(value));
}

}  // namespace fpu
