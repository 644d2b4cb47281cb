// Software emulation of the x87's 80-bit extended arithmetic, written with
// integer instructions only. Every operation gives the bit pattern and the
// exception flags that this machine's x87 gives with its default control word
// (all exceptions masked, round to nearest even, 64-bit precision):
//  - denormal and pseudo-denormal operands are exact; results that are tiny
//    after rounding and inexact raise kUnderflow;
//  - unnormals, pseudo-infinities and pseudo-NaNs are invalid operands and give
//    the real indefinite, like every other invalid operation;
//  - a NaN result is the quieted NaN operand; of two NaN operands the larger
//    significand wins (so a quiet one beats a signalling one), and of equal
//    significands the positive one;
//  - the exception flags are the status word's: the denormal-operand flag has
//    no counterpart here.
#pragma once

#include <cstdint>

namespace fpu::emu {

// x87 layout: bit 15 of sign_exponent is the sign, bits 0-14 the biased
// exponent; the significand carries an explicit integer bit (bit 63).
struct Ext80 {
  uint64_t significand;
  uint16_t sign_exponent;
};

inline constexpr bool operator==(Ext80 a, Ext80 b) {
  return a.significand == b.significand && a.sign_exponent == b.sign_exponent;
}

// The x87's default NaN of an invalid operation ("real indefinite").
inline constexpr Ext80 kRealIndefinite{0xC000000000000000u, 0xFFFF};

enum ExceptionFlag : uint8_t {
  kInexact = 1,     // precision (PE)
  kUnderflow = 2,   // UE
  kOverflow = 4,    // OE
  kInfinite = 8,    // zero divide (ZE)
  kInvalid = 0x10,  // invalid operation (IE)
};

// Sticky flags of the calling thread, accumulated by every operation; clear
// them by assigning 0.
uint8_t& ExceptionFlags();

Ext80 Add(Ext80 a, Ext80 b);  // fadd
Ext80 Sub(Ext80 a, Ext80 b);  // fsub: a - b
Ext80 Mul(Ext80 a, Ext80 b);  // fmul
Ext80 Div(Ext80 a, Ext80 b);  // fdiv: a / b
Ext80 Sqrt(Ext80 a);          // fsqrt

enum class Ordering : uint8_t { Less, Equal, Greater, Unordered };
Ordering Compare(Ext80 a, Ext80 b);           // quiet (fucom): invalid only for signalling NaNs
Ordering CompareSignaling(Ext80 a, Ext80 b);  // fcom: invalid for any NaN

Ext80 Negate(Ext80 a);  // fchs: flips the sign bit, never raises a flag
Ext80 Abs(Ext80 a);     // fabs: clears the sign bit, never raises a flag

enum class Rounding : uint8_t { NearestEven, TowardZero, Down, Up };
Ext80 RoundToIntegral(Ext80 a, Rounding mode);  // frndint under rounding control `mode`

Ext80 FromInt16(int16_t value);  // fild: exact
Ext80 FromInt32(int32_t value);
Ext80 FromInt64(int64_t value);
// fist/fistp under rounding control `mode` (TowardZero is fisttp): NaNs,
// infinities and values out of range give the integer indefinite (the most
// negative value) and kInvalid.
int16_t ToInt16(Ext80 a, Rounding mode);
int32_t ToInt32(Ext80 a, Rounding mode);
int64_t ToInt64(Ext80 a, Rounding mode);

// fld m32/m64 of IEEE bit patterns: exact; a signalling NaN is quieted (kInvalid).
Ext80 FromFloat32(uint32_t bits);
Ext80 FromFloat64(uint64_t bits);
// fstp m32/m64: rounded to nearest even, with the x87's overflow, underflow
// and NaN behaviour.
uint32_t ToFloat32(Ext80 a);
uint64_t ToFloat64(Ext80 a);

// fscale with an integral scale: a * 2^n, rounded to nearest even when the
// result is tiny, infinite on overflow; NaNs and invalid operands as above.
Ext80 Scale(Ext80 a, int32_t n);

}  // namespace fpu::emu
