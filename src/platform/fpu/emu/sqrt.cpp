#include <array>

#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {
namespace {

using namespace detail;

constexpr uint64_t IntegerSquareRoot(uint64_t n) {
  uint64_t root = 0;
  for (uint64_t bit = uint64_t{1} << 62; bit != 0; bit >>= 2) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return root;
}

// 1/sqrt(m) in 16-bit fixed point at the middle of each of the 384 intervals
// of width 1/128 that cover m in [1, 4): good to about 9 bits.
constexpr std::array<uint16_t, 384> kReciprocalRootTable = [] {
  std::array<uint16_t, 384> table{};
  for (uint64_t i = 0; i < table.size(); ++i) {
    table[i] = static_cast<uint16_t>(IntegerSquareRoot((uint64_t{1} << 40) / (2 * (i + 128) + 1)));
  }
  return table;
}();

inline uint64_t MulHigh(uint64_t a, uint64_t b) { return static_cast<uint64_t>((static_cast<u128>(a) * b) >> 64); }

// floor(sqrt(radicand)) within one, for radicand in [2^126, 2^128), the top
// 64 bits of it being m * 2^62. Two Newton steps on y ~ 1/sqrt(m) from the
// table reach about 34 bits, s = m * y is then within 2^30 of the root (on
// either side), and one correction with the residual lands within one.
inline uint64_t SquareRootEstimate(u128 radicand) {
  using s128 = __int128;
  constexpr uint64_t kLargest = ~uint64_t{0};
  const uint64_t m = static_cast<uint64_t>(radicand >> 64);            // Q62
  uint64_t y = uint64_t{kReciprocalRootTable[(m >> 55) - 128]} << 47;  // Q63
  for (int step = 0; step < 2; ++step) {
    const uint64_t my2 = MulHigh(MulHigh(y, y), m);  // m*y^2 in Q60
    y = static_cast<uint64_t>((static_cast<u128>(y) * ((uint64_t{3} << 60) - my2)) >> 61);
  }
  const u128 scaled = (static_cast<u128>(m) * y) >> 62;  // Q63
  const uint64_t root = (scaled >> 64) != 0 ? kLargest : static_cast<uint64_t>(scaled);
  const s128 residual = static_cast<s128>(radicand - static_cast<u128>(root) * root);
  const s128 estimate = static_cast<s128>(root) + ((residual >> 32) * static_cast<s128>(y) >> 95);
  return estimate > static_cast<s128>(kLargest) ? kLargest : static_cast<uint64_t>(estimate);
}

// sqrt of sig * 2^(exponent - kBias - 63), a positive finite value.
inline Ext80 SqrtFinite(int32_t exponent, uint64_t significand) {
  const int32_t unbiased = exponent - kBias;
  const u128 radicand = static_cast<u128>(significand) << (63 + (unbiased & 1));
  uint64_t root = SquareRootEstimate(radicand);
  u128 square = static_cast<u128>(root) * root;
  if (square > radicand) {
    --root;
    square = static_cast<u128>(root) * root;
  }
  u128 remainder = radicand - square;
  if (remainder > 2 * static_cast<u128>(root)) {
    remainder -= 2 * static_cast<u128>(root) + 1;
    ++root;
  }
  // The root is never exactly halfway between two neighbours.
  const uint64_t low = remainder == 0 ? 0 : remainder > root ? uint64_t{3} << 62 : uint64_t{1} << 62;
  return RoundPack(0, (unbiased >> 1) + kBias, root, low);
}

Ext80 SqrtSpecial(Ext80 a) {
  const Kind kind = Classify(a);
  if (TakesNaNPath(kind)) return PropagateNaN(a, kind);
  if (kind == Kind::Zero) return a;
  if (SignOf(a) != 0) return Invalid();
  if (kind == Kind::Infinity) return a;
  const Unpacked u = UnpackFinite(a);
  return SqrtFinite(u.exponent, u.significand);
}

}  // namespace

Ext80 Sqrt(Ext80 a) {
  // A positive sign keeps sign_exponent itself in 1..7FFE for normal numbers.
  if (__builtin_expect(a.sign_exponent - 1u < kMaxExponent - 1u && (a.significand >> 63) != 0, 1)) {
    return SqrtFinite(a.sign_exponent, a.significand);
  }
  return SqrtSpecial(a);
}

}  // namespace fpu::emu
