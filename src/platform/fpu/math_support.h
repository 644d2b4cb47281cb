#pragma once
// Building blocks of the math library, over the arithmetic policy: tables in
// the policy's representation, polynomial evaluation, exact sums and
// products of extended values, and access to the bits of a value.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/fpu/emu/fused_term.h"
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

// Whether P computes in the emulator's representation: the emulated path,
// and the coprocessor path of a build without an x87.
template <class P>
inline constexpr bool kOnEmulator = std::is_same_v<typename P::Extended, emu::Ext80>;

// The value of `bits` known to be a normal double (its exponent within a
// double's, the low 11 bits of the significand zero): the x87 loads it with
// an 8-byte load, far cheaper than the 80-bit one.
template <class P>
R<P> ExactDouble(emu::Ext80 bits) {
  if constexpr (kOnEmulator<P>) {
    return R<P>::FromBits(bits);
  } else {
    const uint64_t sign = bits.sign_exponent >> 15;
    const uint64_t biased = (bits.sign_exponent & 0x7FFFu) - (kExponentBias - 1023);
    return R<P>(Float64{sign << 63 | biased << 52 | ((bits.significand >> 11) & ((uint64_t{1} << 52) - 1))});
  }
}

// The value sign * significand * 2^(exponent - 63) for a significand with
// its top bit set.
template <class P>
R<P> FromParts(bool negative, uint64_t significand, int exponent) {
  return R<P>::FromBits(emu::Ext80{
      significand, static_cast<uint16_t>((negative ? kSignBit : 0) | (exponent + kExponentBias))});
}

// Tabulated constants in the form P's arithmetic loads fastest.
template <class P>
using ConstantFormat = typename P::ConstantFormat;

// One extended constant in that form.
template <class P>
struct Constant {
  typename ConstantFormat<P>::Entry entry;
  R<P> Get() const { return R<P>(ConstantFormat<P>::Load(entry)); }
};

template <class P>
consteval Constant<P> ToConstant(long double value) {
  return {ConstantFormat<P>::Make(value)};
}

// A table of constants, those from index `Leading` on exact doubles: the
// coefficients of a polynomial, lowest first, or values picked by an index.
template <class P, size_t N, size_t Leading>
struct Constants {
  std::array<typename ConstantFormat<P>::Entry, N> entries;

  template <size_t I>
  R<P> Get() const {
    if constexpr (I < Leading) return Extended(I);
    else return Double(I);
  }
  R<P> Extended(size_t i) const { return R<P>(ConstantFormat<P>::Load(entries[i])); }
  R<P> Double(size_t i) const { return R<P>(ConstantFormat<P>::LoadDouble(entries[i])); }
};

template <class P, size_t Leading, size_t N>
consteval Constants<P, N, Leading> ToConstants(const std::array<long double, N>& values) {
  Constants<P, N, Leading> c{};
  for (size_t i = 0; i < N; ++i) {
    if (i >= Leading && static_cast<long double>(static_cast<double>(values[i])) != values[i])
      throw "constant is not an exact double";
    c.entries[i] = ConstantFormat<P>::Make(values[i]);
  }
  return c;
}
template <class P, size_t Leading, size_t N>
consteval Constants<P, N, Leading> ToConstants(const long double (&values)[N]) {
  return ToConstants<P, Leading>(std::to_array(values));
}

// Runs `sequence`, a generic callable that only adds, subtracts and
// multiplies normal values: sequence(c, a...) with c giving the entries of
// the table of normal constants `table` as c.template Get<I>(). On the
// emulator's arithmetic, when every argument is normal, it runs as one fused sequence on
// the emulator's fields (emu/fused_term.h) and is run again operation by
// operation only if a result left the normal range; the bits are the same
// either way.
template <class P, class Table>
struct FusedTable {
  const Table& table;
  template <size_t I>
  emu::detail::Term Get() const {
    return emu::detail::Term::Of(table.entries[I]);
  }
};

template <class P, class Table, class Sequence, class... Arguments>
[[gnu::always_inline]] inline R<P> Fused(const Table& table, Sequence sequence, Arguments... arguments) {
  if constexpr (kOnEmulator<P>) {
    if ((emu::detail::IsNormal(arguments.Value()) && ...)) {
      const emu::detail::Term t = sequence(FusedTable<P, Table>{table}, emu::detail::Term::Of(arguments.Value())...);
      if (t.Valid()) {
        if (t.status != 0) emu::ExceptionFlags() |= t.status;
        return R<P>(t.Packed());
      }
    }
  }
  return sequence(table, arguments...);
}

// Estrin's scheme: sum of c[i] x^i, with independent partial sums.
template <size_t Count>
constexpr size_t EstrinSplit() {
  size_t half = 1;
  while (half * 2 < Count) half *= 2;
  return half;
}

template <size_t First, size_t Count, class Table, class V>
[[gnu::always_inline]] inline V EstrinRange(const Table& c, const V* powers) {
  if constexpr (Count == 1) {
    return c.template Get<First>();
  } else {
    constexpr size_t half = EstrinSplit<Count>();
    constexpr size_t level = std::countr_zero(half);
    return EstrinRange<First, half>(c, powers) + powers[level] * EstrinRange<First + half, Count - half>(c, powers);
  }
}

template <size_t N, class Table, class V>
[[gnu::always_inline]] inline V Estrin(V x, const Table& c) {
  static_assert(N >= 2 && N <= 8);
  V powers[3] = {x, V(), V()};
  if constexpr (N > 2) powers[1] = x * x;
  if constexpr (N > 4) powers[2] = powers[1] * powers[1];
  return EstrinRange<0, N>(c, powers);
}

template <class P, size_t N, size_t Leading>
[[gnu::always_inline]] inline R<P> Polynomial(R<P> x, const Constants<P, N, Leading>& c) {
  return Fused<P>(c, [](const auto& k, auto v) { return Estrin<N>(v, k); }, x);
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
