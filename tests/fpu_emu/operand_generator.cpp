#include "operand_generator.h"

#include <algorithm>
#include <cstdio>

namespace fpu::emu::testing {
namespace {

constexpr uint64_t kIntegerBit = uint64_t{1} << 63;
constexpr uint16_t kBias = 0x3FFF;

Ext80 Make(uint16_t sign, int exponent, uint64_t significand) {
  return {significand, static_cast<uint16_t>(sign | (exponent & 0x7FFF))};
}

int Clamp(int exponent, int low, int high) { return exponent < low ? low : exponent > high ? high : exponent; }

}  // namespace

std::string Hex(Ext80 a) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", a.sign_exponent,
                static_cast<unsigned long long>(a.significand));
  return text;
}

// Uniform bits, bits with a run of trailing zeros (exact and halfway
// results), runs of ones and single set bits, each with the integer bit.
uint64_t OperandGenerator::Significand() {
  const uint64_t bits = engine_();
  switch (Below(6)) {
    case 0:
    case 1:
      return bits | kIntegerBit;
    case 2:
      return (bits << Below(64)) | kIntegerBit;
    case 3: {
      const uint32_t low = Below(64);
      return (~uint64_t{0} << low) | kIntegerBit;
    }
    case 4:
      return kIntegerBit | (uint64_t{1} << Below(64)) | (engine_() & 1);
    default:
      return ~(uint64_t{1} << Below(63));
  }
}

Ext80 OperandGenerator::Operand() {
  const uint16_t sign = RandomSign();
  const uint32_t choice = Below(100);
  if (choice < 18) return Make(sign, 1 + static_cast<int>(Below(0x7FFE)), Significand());
  if (choice < 45) return Make(sign, kBias - 70 + static_cast<int>(Below(140)), Significand());
  if (choice < 50) return Make(sign, 0x7FFE - static_cast<int>(Below(70)), Significand());
  if (choice < 56) return Make(sign, 1 + static_cast<int>(Below(70)), Significand());
  if (choice < 64) return Make(sign, 0, Significand() >> (1 + Below(63)));  // denormal
  if (choice < 66) return Make(sign, 0, Significand());                     // pseudo-denormal
  if (choice < 70) return Make(sign, 0, 0);
  if (choice < 74) return Make(sign, 0x7FFF, kIntegerBit);
  if (choice < 79) return Make(sign, 0x7FFF, Significand() | (uint64_t{1} << 62));  // quiet NaN
  if (choice < 84) {                                                               // signalling NaN
    const uint64_t payload = Significand() & ~(uint64_t{1} << 62);
    return Make(sign, 0x7FFF, payload == kIntegerBit ? payload | 1 : payload);
  }
  if (choice < 87) {  // unnormal, pseudo-infinity, pseudo-NaN
    const int exponent = Below(3) == 0 ? 0x7FFF : 1 + static_cast<int>(Below(0x7FFE));
    return Make(sign, exponent, Significand() & ~kIntegerBit);
  }
  if (choice < 95) return NearInteger();
  // Powers of two and their neighbours.
  static constexpr uint64_t kSignificands[] = {kIntegerBit, kIntegerBit + 1, ~uint64_t{0}};
  return Make(sign, kBias - 2 + static_cast<int>(Below(5)), kSignificands[Below(3)]);
}

// Close to a: the same or a neighbouring exponent and a significand that
// differs only in low bits, or an exponent just beyond a's precision.
Ext80 OperandGenerator::Near(Ext80 a) {
  const int exponent = a.sign_exponent & 0x7FFF;
  const uint16_t sign = RandomSign();
  switch (Below(4)) {
    case 0:
      return Make(sign, exponent, a.significand);
    case 1: {
      const uint64_t low_bits = (uint64_t{1} << Below(64)) - 1;
      return Make(sign, exponent, (a.significand & ~low_bits) | (engine_() & low_bits));
    }
    case 2: {
      const int near = Clamp(exponent + static_cast<int>(Below(5)) - 2, 0, 0x7FFF);
      return Make(sign, near, a.significand + static_cast<uint64_t>(static_cast<int>(Below(9)) - 4));
    }
    default: {
      const int distance = 60 + static_cast<int>(Below(10));
      const int near = Clamp((Below(2) == 0 ? exponent - distance : exponent + distance), 1, 0x7FFE);
      return Make(sign, near, Significand());
    }
  }
}

void OperandGenerator::Pair(ExponentUse use, Ext80& a, Ext80& b) {
  const uint32_t choice = Below(10);
  a = Operand();
  if (choice < 5) {
    b = Operand();
    return;
  }
  if (choice < 8) {
    b = Near(a);
    return;
  }
  // Normal operands whose result exponent lands near 0 or 0x7FFF.
  const int target = (Below(2) == 0 ? 0 : 0x7FFF) + static_cast<int>(Below(140)) - 70;
  int exp_a, exp_b;
  switch (use) {
    case ExponentUse::Aligned:
      exp_a = Clamp(target + static_cast<int>(Below(3)) - 1, 1, 0x7FFE);
      exp_b = Clamp(target, 1, 0x7FFE);
      break;
    case ExponentUse::Sum: {  // exp_a + exp_b - kBias == target
      if (Below(2) == 0) return ProductBelowSmallestNormal(a, b);
      const int low = std::max(1, target + kBias - 0x7FFE), high = std::min(0x7FFE, target + kBias - 1);
      exp_a = low + static_cast<int>(Below(high - low + 1));
      exp_b = target + kBias - exp_a;
      break;
    }
    default: {  // exp_a - exp_b + kBias == target
      const int shift = target - kBias;
      const int low = std::max(1, 1 - shift), high = std::min(0x7FFE, 0x7FFE - shift);
      exp_b = low + static_cast<int>(Below(high - low + 1));
      exp_a = exp_b + shift;
      break;
    }
  }
  a = Make(RandomSign(), exp_a, Significand());
  b = Make(RandomSign(), exp_b, Significand());
}

// The exact product lies just below the smallest normal, where rounding at
// full precision would reach it: 2^127 - a*b is below a when b is
// floor((2^127 - 1) / a), so the normalized product is all ones in its top 64
// bits with the rest above or below one half.
void OperandGenerator::ProductBelowSmallestNormal(Ext80& a, Ext80& b) {
  using u128 = unsigned __int128;
  const uint64_t sig_a = Significand() | 1;
  const uint64_t sig_b = static_cast<uint64_t>(((u128{1} << 127) - 1) / sig_a) - Below(2);
  const int exp_a = 1 + static_cast<int>(Below(kBias - 1));
  a = Make(RandomSign(), exp_a, sig_a);
  b = Make(RandomSign(), kBias - exp_a + static_cast<int>(Below(3)) - 1, sig_b);
}

Ext80 OperandGenerator::NearInteger() {
  const uint16_t sign = RandomSign();
  static constexpr int kEdges[] = {0, 1, 14, 15, 16, 30, 31, 32, 62, 63, 64};
  const int exponent = Below(2) == 0 ? kBias - 2 + static_cast<int>(Below(68))
                                     : kBias + kEdges[Below(11)] + static_cast<int>(Below(3)) - 1;
  const int fraction_bits = Clamp(63 - (exponent - kBias), 0, 63);
  uint64_t significand = Significand();
  switch (Below(4)) {
    case 0:  // integral
      significand &= ~((uint64_t{1} << fraction_bits) - 1);
      break;
    case 1:  // halfway
      if (fraction_bits > 0) {
        significand &= ~((uint64_t{1} << fraction_bits) - 1);
        significand |= uint64_t{1} << (fraction_bits - 1);
      }
      break;
    case 2:  // all ones up to the top: just below the next power of two
      significand = ~uint64_t{0} << Below(64);
      break;
    default:
      break;
  }
  return Make(sign, exponent, significand | kIntegerBit);
}

Ext80 OperandGenerator::NearFormat(int fraction_bits, int format_bias) {
  const uint16_t sign = RandomSign();
  int exponent;
  switch (Below(4)) {
    case 0:  // around the largest finite values
      exponent = kBias + format_bias + static_cast<int>(Below(5)) - 2;
      break;
    case 1:  // around the smallest normal and through the denormals
      exponent = kBias - format_bias + 2 - static_cast<int>(Below(fraction_bits + 6));
      break;
    case 2:
      exponent = kBias - format_bias + static_cast<int>(Below(2 * format_bias));
      break;
    default:
      return Operand();
  }
  uint64_t significand = Significand();
  if (Below(2) == 0) {  // exactly halfway, or just off it, at the format's precision
    const int dropped = 63 - fraction_bits;
    significand &= ~((uint64_t{1} << dropped) - 1);
    significand |= uint64_t{1} << (dropped - 1);
    significand += static_cast<uint64_t>(static_cast<int>(Below(3)) - 1);
  }
  return Make(sign, exponent, significand | kIntegerBit);
}

uint32_t OperandGenerator::Float32Bits() {
  const uint32_t bits = static_cast<uint32_t>(engine_());
  static constexpr uint32_t kExponents[] = {0, 0, 0xFF, 0xFF, 1, 0xFE};
  const uint32_t choice = Below(10);
  if (choice < 6) return (bits & 0x807FFFFFu) | (kExponents[choice] << 23);
  if (choice < 7) return bits & 0x80000000u;
  return bits;
}

uint64_t OperandGenerator::Float64Bits() {
  const uint64_t bits = engine_();
  static constexpr uint64_t kExponents[] = {0, 0, 0x7FF, 0x7FF, 1, 0x7FE};
  const uint32_t choice = Below(10);
  if (choice < 6) return (bits & 0x800FFFFFFFFFFFFFull) | (kExponents[choice] << 52);
  if (choice < 7) return bits & 0x8000000000000000ull;
  return bits;
}

int64_t OperandGenerator::Integer(int bits) {
  const uint32_t choice = Below(10);
  if (choice == 0) {
    const int64_t largest = static_cast<int64_t>((uint64_t{1} << (bits - 1)) - 1);
    return Below(2) == 0 ? -largest - 1 : largest;
  }
  const int length = 1 + static_cast<int>(Below(bits - 1));
  const int64_t magnitude = static_cast<int64_t>(engine_() >> (64 - length));
  return (engine_() & 1) != 0 ? -magnitude : magnitude;
}

}  // namespace fpu::emu::testing
