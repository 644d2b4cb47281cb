// FormatValue prints what glibc's printf prints, in both policies: the
// formats of the calculations, general flags, widths and precisions, the
// hard values, and a large random run (FPDEMO_FORMAT_SAMPLES, default one
// million).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "platform/fpu/bit_cast.h"
#include "platform/fpu/format.h"

namespace {

using fpu::Float64;

// The longest result in the list below is the largest double with %.40f: 309 digits, a point and
// 40 decimals, plus a sign, so 2048 bytes leave ample room.
std::string Printf(const std::string& format, double value) {
  char buffer[2048];
  std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  return buffer;
}

Float64 Bits(double value) { return Float64{fpu::BitCast<uint64_t>(value)}; }

// Both policies are held against the same host string. The value is reported in hexadecimal
// because a short decimal form could hide which double failed.
void ExpectLikePrintf(const std::string& format, double value) {
  const std::string expected = Printf(format, value);
  EXPECT_EQ(fpu::FormatValue<fpu::Native>(format, Bits(value)), expected)
      << "native, format " << format << ", value " << std::hexfloat << value;
  EXPECT_EQ(fpu::FormatValue<fpu::Emulated>(format, Bits(value)), expected)
      << "emulated, format " << format << ", value " << std::hexfloat << value;
}

// Each entry must hold exactly one conversion that takes a double, since Printf passes one
// argument. Changing the number of entries also changes which format each random sample meets.
const char* const kFormats[] = {
    "$%.2f", "$%.0f", "%.1f%%", "%10.0f", "%14.3f", "%14.4f", "%14.2f", "%f",     "%.0f",   "%.3f",
    "%.5f",  "%.9f",  "%.17f",  "%.20f",  "%-12.3f|", "%+.2f", "% .1f",  "%012.4f", "%#.0f", "%-+9.1f",
    "%08.0f", "%3.1F", "x=%lf y", "%.40f", "%1.0f",  "%+08.3f", "%- 10.2f",
};

TEST(FormatValue, HardValuesInEveryFormat) {
  // Exact ties sit beside values that only look like ties. 0.125 with two decimals is a true tie
  // and goes to the even 0.12, while 2.675 is stored slightly below its decimal form and gives
  // 2.67.
  const double hard[] = {0.125,  0.375,  2.5,   3.5,     0.5,      1.5,     9.995,   -9.995,  0.005,  0.015,
                         0.0,    -0.0,   1e15,  1e15 - 1, 999999999999999.5, 1e15 + 0.5, 4.35, 2.675, 1.005,
                         1e16,   9007199254740993.0, 1e22, 1e23, 1.7976931348623157e308, 4.9e-324, 2.2250738585072014e-308,
                         -1e-7,  0.05,   0.45,  0.95,    99.995,   1e-300,  123456789.125, 2205.92, 3678.59,
                         -0.96,  2.2355, 1.373, 0.32,    15.70,    8760.0,  INFINITY, -INFINITY, NAN, -NAN,
                         9.2233720368547758e18, 9.2233720368547748e17, 9.2233720368547758e14, 0.00005, 0.00015};
  for (const char* format : kFormats)
    for (double value : hard) ExpectLikePrintf(format, value);
}

// The expected strings are written out here, so this test does not depend on the host's printf.
// -0.96 with %14.3f takes six characters and gets eight spaces of padding.
TEST(FormatValue, TextAroundTheConversion) {
  EXPECT_EQ(fpu::FormatValue<fpu::Native>("$%.2f", Bits(2000.0)), "$2000.00");
  EXPECT_EQ(fpu::FormatValue<fpu::Native>("%.1f%%", Bits(9.8)), "9.8%");
  EXPECT_EQ(fpu::FormatValue<fpu::Native>("%10.0f", Bits(2000.0)), "      2000");
  EXPECT_EQ(fpu::FormatValue<fpu::Emulated>("%14.3f", Bits(-0.96)), "        -0.960");
  EXPECT_EQ(fpu::FormatValue<fpu::Emulated>("a %% b %.2f c", Bits(0.125)), "a % b 0.12 c");
}

// Values of every size, ones of everyday size, and ties of short binary
// fractions, each in a format of the list.
TEST(FormatValue, RandomValuesLikePrintf) {
  const char* text = std::getenv("FPDEMO_FORMAT_SAMPLES");
  const long count = text && std::atol(text) > 0 ? std::atol(text) : 1000000;
  std::mt19937_64 engine(4242);
  constexpr size_t kFormatCount = sizeof kFormats / sizeof kFormats[0];
  long mismatches = 0;
  for (long i = 0; i < count && mismatches < 20; ++i) {
    double value;
    switch (i % 4) {
      case 0: value = fpu::BitCast<double>(engine()); break;
      case 1: value = std::ldexp(static_cast<double>(engine() >> 11), static_cast<int>(engine() % 80) - 80); break;
      case 2: value = static_cast<double>(static_cast<int64_t>(engine()) >> (engine() % 64)) / 8.0; break;
      default: value = std::ldexp(static_cast<double>(engine() >> 40), -static_cast<int>(engine() % 12)); break;
    }
    if (engine() & 1) value = -value;
    const std::string format = kFormats[engine() % kFormatCount];
    const std::string expected = Printf(format, value);
    const fpu::Float64 bits = Bits(value);
    const std::string native = fpu::FormatValue<fpu::Native>(format, bits);
    const std::string emulated = fpu::FormatValue<fpu::Emulated>(format, bits);
    if (native != expected || emulated != expected) {
      ++mismatches;
      ADD_FAILURE() << "format " << format << ", value " << std::hexfloat << value << ": printf \"" << expected
                    << "\", native \"" << native << "\", emulated \"" << emulated << "\"";
    }
  }
}

}  // namespace
