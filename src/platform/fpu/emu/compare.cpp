/*
 * Orders two extended values and reports Unordered when either is a NaN or an unsupported
 * encoding. Both entry points share one path and differ only in whether a quiet NaN raises
 * kInvalid.
 */
#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {
namespace {

using namespace detail;

// Orders magnitudes of finite values and infinities: exponent field 0 counts
// as 1, so denormals, pseudo-denormals and zeros fall in place.
inline u128 MagnitudeKey(Ext80 a) {
  const uint32_t exponent = ExponentOf(a);
  return (static_cast<u128>(exponent != 0 ? exponent : 1) << 64) | a.significand;
}

inline Ordering CompareOrdered(Ext80 a, Ext80 b) {
  const u128 key_a = MagnitudeKey(a), key_b = MagnitudeKey(b);
  const bool zero_a = (a.sign_exponent & kExponentMask) == 0 && a.significand == 0;
  const bool zero_b = (b.sign_exponent & kExponentMask) == 0 && b.significand == 0;
  // Zeros are settled before the signs are looked at, because +0 and -0 are equal although their
  // sign bits differ.
  if (zero_a && zero_b) return Ordering::Equal;
  const uint16_t sign_a = SignOf(a), sign_b = SignOf(b);
  if (sign_a != sign_b) return sign_a != 0 ? Ordering::Less : Ordering::Greater;
  if (key_a == key_b) return Ordering::Equal;
  // Between negatives the larger magnitude is the smaller value: for -3 against -2, key_a < key_b
  // and sign_a == 0 are both false, so they match and give Less.
  return (key_a < key_b) == (sign_a == 0) ? Ordering::Less : Ordering::Greater;
}

inline Ordering CompareWith(Ext80 a, Ext80 b, bool signaling) {
  const Kind kind_a = Classify(a), kind_b = Classify(b);
  if (TakesNaNPath(kind_a) || TakesNaNPath(kind_b)) {
    const bool invalid = signaling || kind_a == Kind::SignalingNaN || kind_b == Kind::SignalingNaN ||
                         kind_a == Kind::Unsupported || kind_b == Kind::Unsupported;
    if (invalid) Raise(kInvalid);
    return Ordering::Unordered;
  }
  return CompareOrdered(a, b);
}

}  // namespace

Ordering Compare(Ext80 a, Ext80 b) { return CompareWith(a, b, false); }
Ordering CompareSignaling(Ext80 a, Ext80 b) { return CompareWith(a, b, true); }

}  // namespace fpu::emu
