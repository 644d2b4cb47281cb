// Random operands for the emulator's tests, drawn to reach every class of
// the extended format and the cases where rounding and special rules bite.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "platform/fpu/emu/ext80.h"

namespace fpu::emu::testing {

// How the exponents of a pair of operands combine in the operation, so that
// pairs can be aimed at the edges of the exponent range.
enum class ExponentUse { Aligned, Sum, Difference };

class OperandGenerator {
 public:
  explicit OperandGenerator(uint64_t seed) : engine_(seed) {}

  // Any encoding: normals over the whole range and near its ends, denormals,
  // pseudo-denormals, zeros, infinities, quiet and signalling NaNs,
  // unsupported encodings, small integers and halves.
  Ext80 Operand();
  // A pair for a binary operation: independent operands, or a second operand
  // close to the first (cancellation, equal NaN payloads), or normal operands
  // whose result lands near overflow or underflow.
  void Pair(ExponentUse use, Ext80& a, Ext80& b);
  // Values around integers and the ends of 16-, 32- and 64-bit ranges,
  // with halfway fractions.
  Ext80 NearInteger();
  // Values around the ranges of a binary format with `fraction_bits` and
  // `format_bias`, including halfway cases at its precision.
  Ext80 NearFormat(int fraction_bits, int format_bias);
  // Bit patterns of binary32/binary64 of every class.
  uint32_t Float32Bits();
  uint64_t Float64Bits();
  // Integers of random bit length and sign, with the extremes.
  int64_t Integer(int bits);
  uint64_t Bits() { return engine_(); }
  uint32_t Below(uint32_t n) { return static_cast<uint32_t>(engine_() % n); }

 private:
  uint64_t Significand();  // integer bit set, varied bit patterns
  Ext80 Near(Ext80 a);
  void ProductBelowSmallestNormal(Ext80& a, Ext80& b);
  uint16_t RandomSign() { return (engine_() & 1) != 0 ? 0x8000 : 0; }

  std::mt19937_64 engine_;
};

std::string Hex(Ext80 a);

}  // namespace fpu::emu::testing
