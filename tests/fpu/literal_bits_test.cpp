// Literals in the x87 layout, computed from their values whatever the
// target's long double: the patterns below are worked out by hand from the
// x87's format (sign, 15-bit exponent biased by 16383, 64-bit significand
// with an explicit integer bit; exponent field 0 for denormals).
#include "platform/fpu/literal_bits.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iomanip>
#include <sstream>

#include "platform/fpu/emu/ext80.h"
#include "platform/fpu/math_tables.h"
#include "platform/fpu/policy.h"

namespace {

using fpu::emu::Ext80;

std::string Hex(Ext80 e) {
  std::ostringstream text;
  text << std::hex << e.sign_exponent << ":" << std::setw(16) << std::setfill('0') << e.significand;
  return text.str();
}

struct LiteralCase {
  const char* literal;
  Ext80 bits, expected;
};

// The literal's text, its bits, and the bits expected.
#define LITERAL(value, significand, sign_exponent) \
  LiteralCase{#value, fpu::detail::ExtendedOf(value), Ext80{significand, sign_exponent}}

TEST(ExtendedLiterals, HaveTheX87sBits) {
  const LiteralCase cases[] = {
      LITERAL(1.0L, 0x8000000000000000u, 0x3FFF),
      LITERAL(-2.5L, 0xA000000000000000u, 0xC000),
      LITERAL(0.0L, 0, 0),
      LITERAL(-0.0L, 0, 0x8000),
      LITERAL(0x1.fffffffffffffffep-1L, 0xFFFFFFFFFFFFFFFFu, 0x3FFE),     // 64 significant bits
      LITERAL(0x1p-16382L, 0x8000000000000000u, 0x0001),                  // the smallest normal
      LITERAL(0x3p-16384L, 0x6000000000000000u, 0x0000),                  // a denormal
      LITERAL(0x1p-16445L, 0x0000000000000001u, 0x0000),                  // the smallest denormal
      LITERAL(0x1.fffffffffffffffep16383L, 0xFFFFFFFFFFFFFFFFu, 0x7FFE),  // the largest finite
      LITERAL(0x1.8p10000L, 0xC000000000000000u, 0x670F),
  };
  for (const LiteralCase& c : cases) EXPECT_EQ(c.bits, c.expected) << c.literal << ": " << Hex(c.bits);
}

// A double literal widens exactly: 0.1 is 0x1.999999999999ap-4.
TEST(ExtendedLiterals, DoublesAndFloatsWidenExactly) {
  EXPECT_EQ(fpu::Lit<fpu::Emulated>(0.1).Value(), (Ext80{0xCCCCCCCCCCCCD000u, 0x3FFB}));
  EXPECT_EQ(fpu::Lit<fpu::Emulated>(0.1f).Value(), (Ext80{0xCCCCCD0000000000u, 0x3FFB}));
  EXPECT_EQ(fpu::Lit<fpu::Emulated>(0x1p-1074).Value(), (Ext80{0x8000000000000000u, 0x3BCD}));
}

consteval auto MultiplesOfPart3() {
  std::array<Ext80, std::size(fpu::math_tables::kPiOver2Part3Multiples)> bits{};
  for (size_t i = 0; i < bits.size(); ++i)
    bits[i] = fpu::detail::ExtendedOf(fpu::math_tables::kPiOver2Part3Multiples[i]);
  return bits;
}

// The reduction's table of k times the third part of pi/2 holds each
// product as the x87 rounds it, here computed by the emulator.
TEST(MathTables, MultiplesOfTheThirdPartOfPiOver2AreTheX87sProducts) {
  const Ext80 part = fpu::detail::ExtendedOf(fpu::math_tables::kPiOver2Part3);
  constexpr auto kMultiples = MultiplesOfPart3();
  const int turns = static_cast<int>(kMultiples.size() / 2);
  int rounded = 0;
  for (int k = -turns; k <= turns; ++k) {
    fpu::emu::ExceptionFlags() = 0;
    const Ext80 product = fpu::emu::Mul(fpu::emu::FromInt32(k), part);
    EXPECT_EQ(kMultiples[static_cast<size_t>(k + turns)], product) << k << ": " << Hex(product);
    rounded += (fpu::emu::ExceptionFlags() & fpu::emu::kInexact) != 0;
  }
  EXPECT_GT(rounded, 0) << "no product needed rounding: the table would not show the x87's rounding";
}

}  // namespace
