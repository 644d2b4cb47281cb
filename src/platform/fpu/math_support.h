#pragma once
// Building blocks of the math library, over the arithmetic policy: tables in
// the policy's representation, polynomial evaluation, exact sums and
// products of extended values, and access to the bits of a value.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fpu::math {

template <class P>
using R = Real<P>;

inline constexpr int kExponentBias = 16383;
inline constexpr uint16_t kSignBit = 0x8000;

// A generated table of extended constants, in P's representation.
template <class P, size_t N>
consteval std::array<typename P::Extended, N> ToPolicy(const long double (&values)[N]) {
  std::array<typename P::Extended, N> converted{};
  for (size_t i = 0; i < N; ++i) converted[i] = P::FromLiteral(values[i]);
  return converted;
}

template <class P, size_t N>
R<P> Entry(const std::array<typename P::Extended, N>& table, size_t index) {
  return R<P>(table[index]);
}

// 2^n for n from -1022 to 1023, loaded as a double (a plain 8-byte load).
template <class P>
R<P> PowerOfTwo(int n) {
  return R<P>(Float64{static_cast<uint64_t>(n + 1023) << 52});
}

// The value sign * significand * 2^(exponent - 63) for a significand with
// its top bit set.
template <class P>
R<P> FromParts(bool negative, uint64_t significand, int exponent) {
  return R<P>::FromBits(emu::Ext80{
      significand, static_cast<uint16_t>((negative ? kSignBit : 0) | (exponent + kExponentBias))});
}

// Estrin's scheme: sum of c[i] x^i, with independent partial sums.
template <size_t Count>
constexpr size_t EstrinSplit() {
  size_t half = 1;
  while (half * 2 < Count) half *= 2;
  return half;
}

template <class P, size_t First, size_t Count, size_t N>
R<P> EstrinRange(const std::array<typename P::Extended, N>& c, const R<P>* powers) {
  if constexpr (Count == 1) {
    return R<P>(c[First]);
  } else {
    constexpr size_t half = EstrinSplit<Count>();
    constexpr size_t level = std::countr_zero(half);
    return EstrinRange<P, First, half>(c, powers) +
           powers[level] * EstrinRange<P, First + half, Count - half>(c, powers);
  }
}

template <class P, size_t N>
R<P> Polynomial(R<P> x, const std::array<typename P::Extended, N>& c) {
  static_assert(N >= 2 && N <= 8);
  R<P> powers[3] = {x, R<P>(), R<P>()};
  if constexpr (N > 2) powers[1] = x * x;
  if constexpr (N > 4) powers[2] = powers[1] * powers[1];
  return EstrinRange<P, 0, N>(c, powers);
}

// An unevaluated sum hi + lo with |lo| at most half an ulp of hi.
template <class P>
struct Pair {
  R<P> hi, lo;
};

// a + b exactly, any magnitudes.
template <class P>
Pair<P> TwoSum(R<P> a, R<P> b) {
  const R<P> s = a + b;
  const R<P> bb = s - a;
  const R<P> err = (a - (s - bb)) + (b - bb);
  return {s, err};
}

// a + b exactly, when |a| >= |b| or a is 0.
template <class P>
Pair<P> FastTwoSum(R<P> a, R<P> b) {
  const R<P> s = a + b;
  return {s, b - (s - a)};
}

// Veltkamp's split into two halves of 32 bits; |a| below 2^16000.
template <class P>
Pair<P> Split(R<P> a) {
  const R<P> scaled = a * Lit<P>(0x100000001p0L);
  const R<P> hi = scaled - (scaled - a);
  return {hi, a - hi};
}

// a * b exactly (Dekker), for operands that cannot overflow the split.
template <class P>
Pair<P> TwoProduct(R<P> a, R<P> b) {
  const R<P> p = a * b;
  const Pair<P> x = Split(a), y = Split(b);
  const R<P> err = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
  return {p, err};
}

// The fields of a value: unbiased exponent of a normalised significand (top
// bit set); denormals are normalised, zero gives significand 0.
struct Unpacked {
  bool negative;
  int exponent;
  uint64_t significand;
};

inline Unpacked Unpack(emu::Ext80 bits) {
  Unpacked u{(bits.sign_exponent & kSignBit) != 0, (bits.sign_exponent & 0x7FFF) - kExponentBias,
             bits.significand};
  if ((bits.sign_exponent & 0x7FFF) == 0) u.exponent = 1 - kExponentBias;
  if (u.significand != 0 && (u.significand >> 63) == 0) {
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.exponent -= shift;
  }
  return u;
}

inline bool IsInfOrNaN(emu::Ext80 bits) { return (bits.sign_exponent & 0x7FFF) == 0x7FFF; }

// The x87's default NaN, the result of an invalid operation.
template <class P>
R<P> InvalidResult() {
  return R<P>::FromBits(emu::kRealIndefinite);
}

template <class P>
R<P> Infinity(bool negative) {
  return R<P>::FromBits(emu::Ext80{uint64_t{1} << 63, static_cast<uint16_t>((negative ? kSignBit : 0) | 0x7FFF)});
}

template <class P>
R<P> Zero(bool negative) {
  return R<P>::FromBits(emu::Ext80{0, static_cast<uint16_t>(negative ? kSignBit : 0)});
}

}  // namespace fpu::math
