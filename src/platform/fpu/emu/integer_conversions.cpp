/*
 * Converts between signed integers and the extended format. Loading only has to normalize the
 * magnitude, as 64 bits fit the significand. Storing rounds the magnitude first and checks the
 * range afterwards, since rounding can carry a value past the limit.
 */
#include <limits>
#include <type_traits>

#include "platform/fpu/emu/integral_rounding.h"

namespace fpu::emu {
namespace {

using namespace detail;

template <typename Int>
Ext80 FromInteger(Int value) {
  if (value == 0) return Zero(0);
  const uint16_t sign = value < 0 ? kSignBit : 0;
  const uint64_t wide = static_cast<uint64_t>(static_cast<int64_t>(value));
  // Negating in unsigned arithmetic gives 2^63 for the int64_t minimum, where signed negation
  // would overflow.
  const uint64_t magnitude = value < 0 ? 0 - wide : wide;
  const int shift = __builtin_clzll(magnitude);
  return {magnitude << shift, static_cast<uint16_t>(sign | (kBias + 63 - shift))};
}

// fist: values that do not fit after rounding, NaNs and infinities give the
// integer indefinite.
template <typename Int>
Int ToInteger(Ext80 a, Rounding mode) {
  constexpr Int kIndefinite = std::numeric_limits<Int>::min();
  constexpr uint64_t kLimit = uint64_t{1} << (8 * sizeof(Int) - 1);  // magnitude of the minimum
  const Kind kind = Classify(a);
  if (kind == Kind::Zero) return 0;
  if (kind != Kind::Finite) {
    Raise(kInvalid);
    return kIndefinite;
  }
  const Unpacked value = UnpackFinite(a);
  const uint16_t sign = SignOf(a);
  RoundedMagnitude rounded{0, false};
  // RoundToIntegerMagnitude needs a value below 2^63. At kBias + 63 the significand already is the
  // integer; above that, all ones fails the range check for each width.
  if (value.exponent < kBias + 63) {
    rounded = RoundToIntegerMagnitude(sign, value, mode);
  } else if (value.exponent == kBias + 63) {
    rounded.magnitude = value.significand;
  } else {
    rounded.magnitude = ~uint64_t{0};
  }
  // For int16_t to nearest, 32767.5 rounds to 32768 and exceeds 32767, while -32768.5 rounds to
  // -32768 and fits. Returning here keeps kInexact from joining kInvalid.
  if (rounded.magnitude > kLimit - (sign == 0)) {
    Raise(kInvalid);
    return kIndefinite;
  }
  if (rounded.inexact) Raise(kInexact);
  const uint64_t bits = sign != 0 ? 0 - rounded.magnitude : rounded.magnitude;
  return static_cast<Int>(static_cast<std::make_unsigned_t<Int>>(bits));
}

}  // namespace

Ext80 FromInt16(int16_t value) { return FromInteger(value); }
Ext80 FromInt32(int32_t value) { return FromInteger(value); }
Ext80 FromInt64(int64_t value) { return FromInteger(value); }

int16_t ToInt16(Ext80 a, Rounding mode) { return ToInteger<int16_t>(a, mode); }
int32_t ToInt32(Ext80 a, Rounding mode) { return ToInteger<int32_t>(a, mode); }
int64_t ToInt64(Ext80 a, Rounding mode) { return ToInteger<int64_t>(a, mode); }

}  // namespace fpu::emu
