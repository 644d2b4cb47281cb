#pragma once
// The software x87 (platform/fpu/emu) as an arithmetic of the policies
// (policy.h): integer instructions only, bit for bit the x87's results.
#include <cstdint>

#include "platform/fpu/bit_cast.h"
#include "platform/fpu/emu/ext80.h"
#include "platform/fpu/literal_bits.h"
#include "platform/fpu/storage.h"

namespace fpu {

struct EmulatorArithmetic {
  using Extended = emu::Ext80;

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

  static consteval Extended FromLiteral(long double v) { return detail::ExtendedOf(v); }
  static consteval Extended FromLiteral(double v) { return detail::WidenFloat64(BitCast<uint64_t>(v)); }
  static consteval Extended FromLiteral(float v) { return detail::WidenFloat32(BitCast<uint32_t>(v)); }

  // fninit: the exception flags cleared.
  static void Reset() { emu::ExceptionFlags() = 0; }

  // Tabulated constants of the math library, kept as 80-bit values.
  struct ConstantFormat {
    using Entry = emu::Ext80;
    static consteval Entry Make(long double value) { return detail::ExtendedOf(value); }
    static Entry Load(const Entry& e) { return e; }
    static Entry LoadDouble(const Entry& e) { return e; }
  };
};

}  // namespace fpu
