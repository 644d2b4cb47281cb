#pragma once
// Arithmetic policies of the floating-point package and the value type that
// program code computes with.
//
// A floating-point routine is written once as a template over a policy P and
// compiled for both paths (see site.h):
//   - fpu::Native is the coprocessor path: this computer's x87 (long double,
//     80-bit), or, in a build without FPDEMO_X87, the emulator's arithmetic;
//   - fpu::Emulated is the emulation path: the software x87 of
//     platform/fpu/emu, integer instructions only.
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
// Every operation of a Real on a metered policy is charged to the period
// machine's cost meter as the instruction a 1988 compiler emits for it
// (platform/pc/work.h), on the policy's path, whichever arithmetic computes
// it; literals cost nothing, as constants folded into an instruction's
// operand.
//
// Literal constants go through Lit<P>(), which converts at compile time: a
// double literal gives the double's value, a float literal the float's, so
// Lit<P>(0.1) and Lit<P>(0.1f) are the C constants 0.1 and 0.1f. No hardware
// floating-point instruction is generated for them, so they are allowed in
// the emulated (-mgeneral-regs-only) translation units.
#include <cstdint>

#include "platform/fpu/emu/ext80.h"
#include "platform/fpu/emulator_arithmetic.h"
#include "platform/fpu/storage.h"
#include "platform/pc/cost_meter.h"
#ifndef FPDEMO_X87
#error "FPDEMO_X87 comes from the build (cmake/X87.cmake)"
#endif
#if FPDEMO_X87
#include "platform/fpu/x87_arithmetic.h"
#endif

namespace fpu {

// Where the coprocessor path computes: the one place that picks the x87.
#if FPDEMO_X87
using CoprocessorArithmetic = X87Arithmetic;
#else
using CoprocessorArithmetic = EmulatorArithmetic;
#endif

// A policy: an arithmetic, the path its work is charged to, and whether its
// operations charge the cost meter. The sites run metered instantiations on
// a period machine and unmetered ones, which hold no trace of the meter, on
// today's computer, whose work costs nothing (site.h).
template <class A, pc::FloatPath Path, bool Metered>
struct Policy : A {
  using Arithmetic = A;
  static constexpr pc::FloatPath kPath = Path;
  static constexpr bool kMetered = Metered;
};

// The two paths.
using Native = Policy<CoprocessorArithmetic, pc::FloatPath::kCoprocessor, true>;
using Emulated = Policy<EmulatorArithmetic, pc::FloatPath::kEmulator, true>;
// P's path without the meter.
template <class P>
using Unmetered = Policy<typename P::Arithmetic, P::kPath, false>;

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

  static void Charge(pc::FloatWork work) {
    if constexpr (P::kMetered) pc::Charge(P::kPath, work);
  }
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

// `work` charged once for `body` run on the arguments: a library function is
// charged as the period run-time ran it, whatever our own implementation
// does inside, so `body` runs on the unmetered policy. It takes its
// arguments by reference, so that an unmetered call passes them on as they
// are (a copy would go through the x87 and be stored and read again).
//   Real<P> Sin(Real<P> x) { return ChargedAsWhole(pc::FloatWork::kSin, &SinOf<Unmetered<P>>, x); }
template <class P, class Body, class... Rest>
[[gnu::always_inline]] inline Real<P> ChargedAsWhole(pc::FloatWork work, Body body, const Real<P>& first,
                                                     const Rest&... rest) {
  if constexpr (P::kMetered) {
    Real<P>::Charge(work);
    return Real<P>(body(Real<Unmetered<P>>(first.Value()), Real<Unmetered<P>>(rest.Value())...).Value());
  } else {
    return body(first, rest...);
  }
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
