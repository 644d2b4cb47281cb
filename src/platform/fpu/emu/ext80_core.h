// Building blocks shared by the emulator's operations: field access, operand
// classes, the rounding of an exact result to the extended format, and the
// results of invalid operations. Only the emulator's own sources include it.
#pragma once

#include <cstdint>

#include "platform/fpu/emu/ext80.h"

namespace fpu::emu::detail {

inline constexpr uint16_t kSignBit = 0x8000;
inline constexpr uint32_t kExponentMask = 0x7FFF;
inline constexpr uint32_t kMaxExponent = 0x7FFF;  // infinities and NaNs
inline constexpr int32_t kBias = 16383;
inline constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
inline constexpr uint64_t kQuietBit = uint64_t{1} << 62;

using u128 = unsigned __int128;

extern thread_local constinit uint8_t t_exception_flags;

inline void Raise(uint8_t flags) { t_exception_flags |= flags; }

inline uint32_t ExponentOf(Ext80 a) { return a.sign_exponent & kExponentMask; }
inline uint16_t SignOf(Ext80 a) { return a.sign_exponent & kSignBit; }

// Normal numbers: exponent field 1..7FFE with the integer bit set. These take
// the operations' fast paths.
inline bool IsNormal(Ext80 a) {
  return ExponentOf(a) - 1u < kMaxExponent - 1u && (a.significand >> 63) != 0;
}
inline bool BothNormal(Ext80 a, Ext80 b) {
  return static_cast<unsigned>(ExponentOf(a) - 1u < kMaxExponent - 1u) &
         static_cast<unsigned>(ExponentOf(b) - 1u < kMaxExponent - 1u) & ((a.significand & b.significand) >> 63);
}

enum class Kind : uint8_t {
  Zero,
  Finite,  // normal, denormal or pseudo-denormal
  Infinity,
  QuietNaN,
  SignalingNaN,
  Unsupported,  // unnormal, pseudo-infinity or pseudo-NaN
};

inline Kind Classify(Ext80 a) {
  const uint32_t exponent = ExponentOf(a);
  const uint64_t significand = a.significand;
  if (exponent == 0) return significand != 0 ? Kind::Finite : Kind::Zero;
  if ((significand >> 63) == 0) return Kind::Unsupported;
  if (exponent != kMaxExponent) return Kind::Finite;
  if ((significand << 1) == 0) return Kind::Infinity;
  return (significand & kQuietBit) != 0 ? Kind::QuietNaN : Kind::SignalingNaN;
}

inline bool IsNaN(Kind kind) { return kind == Kind::QuietNaN || kind == Kind::SignalingNaN; }
// NaNs and unsupported encodings decide the result before anything else.
inline bool TakesNaNPath(Kind kind) { return kind >= Kind::QuietNaN; }

// A finite nonzero value as significand * 2^(exponent - kBias - 63) with the
// significand's top bit set; denormals get exponents below 1.
struct Unpacked {
  int32_t exponent;
  uint64_t significand;
};

inline Unpacked UnpackFinite(Ext80 a) {
  const uint32_t exponent = ExponentOf(a);
  if (exponent != 0) return {static_cast<int32_t>(exponent), a.significand};
  const int shift = __builtin_clzll(a.significand);
  return {1 - shift, a.significand << shift};
}

inline Ext80 Infinity(uint16_t sign) { return {kIntegerBit, static_cast<uint16_t>(sign | kMaxExponent)}; }
inline Ext80 Zero(uint16_t sign) { return {0, sign}; }

// An invalid operation: the real indefinite.
inline Ext80 Invalid() {
  Raise(kInvalid);
  return kRealIndefinite;
}

Ext80 Overflow(uint16_t sign);
Ext80 RoundPackTiny(uint16_t sign, int32_t exponent, uint64_t high, uint64_t low);

// Rounds the exact value (high + low / 2^64) * 2^(exponent - kBias - 63),
// high normalized, to nearest even and packs it, raising the flags of the
// result. `low` holds the bits below the result's last place; any nonzero
// approximation of them works as long as it keeps its relation to one half.
inline Ext80 RoundPack(uint16_t sign, int32_t exponent, uint64_t high, uint64_t low) {
  if (__builtin_expect(static_cast<uint32_t>(exponent - 1) < kMaxExponent - 1u, 1)) {
    Raise(low != 0 ? kInexact : 0);
    high += (low >> 63) & (((low << 1) != 0) | high);
    if (__builtin_expect(high == 0, 0)) {
      high = kIntegerBit;
      if (++exponent == static_cast<int32_t>(kMaxExponent)) return Overflow(sign);
    }
    return {high, static_cast<uint16_t>(sign | exponent)};
  }
  if (exponent >= static_cast<int32_t>(kMaxExponent)) return Overflow(sign);
  return RoundPackTiny(sign, exponent, high, low);
}

// The result when an operand is a NaN or an unsupported encoding.
Ext80 PropagateNaN(Ext80 a, Kind kind_a, Ext80 b, Kind kind_b);
Ext80 PropagateNaN(Ext80 a, Kind kind_a);

}  // namespace fpu::emu::detail
