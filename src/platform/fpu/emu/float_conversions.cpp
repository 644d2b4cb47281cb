/*
 * Converts between the extended format and binary32 or binary64 through one template set by the
 * field widths. Loading is exact and makes the integer bit explicit. Storing answers special
 * values first, then rounds at the normal or the denormal position, depending on whether the
 * rebiased exponent reaches 1.
 */
#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {
namespace {

using namespace detail;

// An IEEE binary format held in Bits.
template <typename Bits, int kFractionBits, int kExponentBits>
struct Format {
  static constexpr int kFormatBias = (1 << (kExponentBits - 1)) - 1;
  // 40 for binary32 and 11 for binary64.
  static constexpr int kDropped = 63 - kFractionBits;  // extended bits below the last place
  static constexpr Bits kSign = Bits{1} << (kFractionBits + kExponentBits);
  static constexpr Bits kInfinity = static_cast<Bits>((Bits{1} << kExponentBits) - 1) << kFractionBits;
  static constexpr Bits kQuiet = Bits{1} << (kFractionBits - 1);
  static constexpr Bits kFractionMask = (Bits{1} << kFractionBits) - 1;
  static constexpr uint32_t kExponentField = (1u << kExponentBits) - 1;

  // fld: exact; a signalling NaN is quieted.
  static Ext80 Load(Bits bits) {
    const uint16_t sign = (bits & kSign) != 0 ? kSignBit : 0;
    const uint32_t exponent = static_cast<uint32_t>(bits >> kFractionBits) & kExponentField;
    const uint64_t fraction = static_cast<uint64_t>(bits & kFractionMask);
    if (exponent == kExponentField) {
      if (fraction == 0) return Infinity(sign);
      if ((fraction & kQuiet) == 0) Raise(kInvalid);
      return {kIntegerBit | kQuietBit | (fraction << kDropped),
              static_cast<uint16_t>(sign | kMaxExponent)};
    }
    if (exponent == 0) {
      if (fraction == 0) return Zero(sign);
      const int shift = __builtin_clzll(fraction);
      // The smallest binary32 denormal has fraction 1 and shift 63, so the exponent is kBias - 127
      // + 1 + 40 - 63 = kBias - 149, that is 2^-149.
      return {fraction << shift, static_cast<uint16_t>(sign | (kBias - kFormatBias + 1 + kDropped - shift))};
    }
    return {kIntegerBit | (fraction << kDropped),
            static_cast<uint16_t>(sign | (exponent - kFormatBias + kBias))};
  }

  // fst: rounded to nearest even; overflow gives infinity, tiny results are
  // rounded at the denormal position with tininess detected after rounding.
  static Bits Store(Ext80 a) {
    const Bits sign = SignOf(a) != 0 ? kSign : 0;
    switch (Classify(a)) {
      case Kind::Unsupported:
        Raise(kInvalid);
        // The sign is set whatever the sign of a; for binary32 this is 0xFFC00000.
        return kSign | kInfinity | kQuiet;
      case Kind::SignalingNaN:
        Raise(kInvalid);
        [[fallthrough]];
      case Kind::QuietNaN:
        // The mask removes the explicit integer bit. Setting kQuiet also keeps a NaN whose payload
        // lies wholly in the dropped bits from turning into an infinity.
        return sign | kInfinity | kQuiet | (static_cast<Bits>(a.significand >> kDropped) & kFractionMask);
      case Kind::Infinity:
        return sign | kInfinity;
      case Kind::Zero:
        return sign;
      case Kind::Finite:
        break;
    }
    const Unpacked value = UnpackFinite(a);
    const int32_t exponent = value.exponent - kBias + kFormatBias;  // for a significand in [1, 2)
    const uint64_t significand = value.significand;
    constexpr uint64_t kHalf = uint64_t{1} << (kDropped - 1);
    if (exponent >= 1) {
      const uint64_t rest = significand & ((kHalf << 1) - 1);
      uint64_t kept = significand >> kDropped;
      kept += rest > kHalf || (rest == kHalf && (kept & 1) != 0);
      // The second test catches values that overflow only by rounding: in binary32, exponent 254
      // with kept carried to 2^24 would be 2^128.
      if (exponent >= static_cast<int32_t>(kExponentField) ||
          (exponent == static_cast<int32_t>(kExponentField) - 1 && (kept >> (kFractionBits + 1)) != 0)) {
        Raise(kOverflow | kInexact);
        return sign | kInfinity;
      }
      if (rest != 0) Raise(kInexact);
      // The integer bit adds one to the exponent field; a carry out of the
      // significand moves it up once more.
      return sign | static_cast<Bits>((static_cast<uint64_t>(exponent - 1) << kFractionBits) + kept);
    }
    // With exponent 0, a significand within kHalf of 2^64 rounds up to the smallest normal at full
    // precision, so it is not tiny and raises kInexact without kUnderflow.
    const bool tiny = !(exponent == 0 && significand >= ~uint64_t{0} - (kHalf - 1));
    // One place more than kDropped at exponent 0, since a denormal has no integer bit: 41 for
    // binary32. Each lower exponent adds another place.
    const uint32_t shift = static_cast<uint32_t>(kDropped + 1 - exponent);
    uint64_t kept = 0, rest, half;
    if (shift < 64) {
      kept = significand >> shift;
      rest = significand & ((uint64_t{1} << shift) - 1);
      half = uint64_t{1} << (shift - 1);
    } else {
      rest = significand;
      // Even an all-ones significand only equals this half, and kept is then 0 and even, so the
      // result stays zero.
      half = shift == 64 ? kIntegerBit : ~uint64_t{0};  // beyond 64 the value is below one half
    }
    // A carry out of the fraction lands in the exponent field as 1, which is the smallest normal.
    kept += rest > half || (rest == half && (kept & 1) != 0);
    // An exactly representable denormal raises nothing, because underflow is reported only
    // together with inexact.
    if (rest != 0) Raise(tiny ? kInexact | kUnderflow : kInexact);
    return sign | static_cast<Bits>(kept);
  }
};

using Binary32 = Format<uint32_t, 23, 8>;
using Binary64 = Format<uint64_t, 52, 11>;

}  // namespace

Ext80 FromFloat32(uint32_t bits) { return Binary32::Load(bits); }
Ext80 FromFloat64(uint64_t bits) { return Binary64::Load(bits); }
uint32_t ToFloat32(Ext80 a) { return Binary32::Store(a); }
uint64_t ToFloat64(Ext80 a) { return Binary64::Store(a); }

}  // namespace fpu::emu
