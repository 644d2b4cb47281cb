// x87_cases OPERATION MODE COUNT: writes COUNT random cases of a testfloat
// operation in testfloat_gen's text format, with the results and flags of
// this machine's x87, so that fpcheck's operations can be checked against
// the hardware's meaning of each name. MODE is near_even, minMag, min or max.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "operand_generator.h"
#include "x87_reference.h"

namespace {

using namespace fpu::emu;
using fpu::emu::testing::ExponentUse;
using fpu::emu::testing::OperandGenerator;
namespace x87 = fpu::emu::reference;

// The four hex digits of sign and exponent and the sixteen of the significand form one 20-digit
// field, so 1.0 prints as 3FFF8000000000000000. Each overload ends with a space, which separates
// the field from the next operand, the result or the flags.
void Print(Ext80 a) { std::printf("%04X%016llX ", a.sign_exponent, static_cast<unsigned long long>(a.significand)); }
void Print(uint32_t bits) { std::printf("%08X ", bits); }
void Print(uint64_t bits) { std::printf("%016llX ", static_cast<unsigned long long>(bits)); }
// Signed values print as the two's complement pattern of their own width, so -1 gives FFFFFFFF
// here and sixteen F digits in the 64-bit overload.
void Print(int32_t value) { Print(static_cast<uint32_t>(value)); }
void Print(int64_t value) { Print(static_cast<uint64_t>(value)); }

// Ends the line of a case: operands must already be printed, since the result and the two flag
// digits come last.
template <typename T>
void PrintResult(const x87::X87Result<T>& result) {
  Print(result.value);
  std::printf("%02X\n", result.flags);
}

// The reference function is a template argument, so every instance has the plain signature that
// kWriters stores. The unnamed Rounding is there for that signature only: these functions take no
// mode and compute under the control word in force.
template <x87::X87Result<Ext80> (*Function)(Ext80, Ext80), ExponentUse kUse>
void WriteBinary(OperandGenerator& generator, Rounding) {
  Ext80 a, b;
  generator.Pair(kUse, a, b);
  Print(a), Print(b);
  PrintResult(Function(a, b));
}

// kLess and kEqual name the orderings for which the relation is true, so unordered operands print
// 0 for each relation. For a = 1 and b = 2, lt prints 1 and eq prints 0. kSignaling selects the
// compare instruction and so affects the flags, not the truth value.
template <bool kSignaling, bool kLess, bool kEqual>
void WriteComparison(OperandGenerator& generator, Rounding) {
  Ext80 a, b;
  generator.Pair(ExponentUse::Aligned, a, b);
  const auto result = kSignaling ? x87::CompareSignaling(a, b) : x87::Compare(a, b);
  const bool holds = (kLess && result.value == Ordering::Less) || (kEqual && result.value == Ordering::Equal);
  Print(a), Print(b);
  std::printf("%d %02X\n", holds, result.flags);
}

void WriteSqrt(OperandGenerator& generator, Rounding) {
  const Ext80 a = generator.Operand();
  Print(a);
  PrintResult(x87::Sqrt(a));
}

void WriteRoundToInt(OperandGenerator& generator, Rounding mode) {
  // Three cases in four lie around integers, where rounding decides the result; the rest may be
  // any encoding, including NaNs and infinities.
  const Ext80 a = generator.Below(4) == 0 ? generator.Operand() : generator.NearInteger();
  Print(a);
  PrintResult(x87::RoundToIntegral(a, mode));
}

// kTowardZero overrides the command line's mode, which the _r_minMag names need.
template <typename Int, x87::X87Result<Int> (*Function)(Ext80, Rounding), bool kTowardZero>
void WriteToInteger(OperandGenerator& generator, Rounding mode) {
  const Ext80 a = generator.Below(4) == 0 ? generator.Operand() : generator.NearInteger();
  Print(a);
  PrintResult(Function(a, kTowardZero ? Rounding::TowardZero : mode));
}

template <typename Int, x87::X87Result<Ext80> (*Function)(Int)>
void WriteFromInteger(OperandGenerator& generator, Rounding) {
  const auto value = static_cast<Int>(generator.Integer(8 * sizeof(Int)));
  Print(value);
  PrintResult(Function(value));
}

void WriteFromFloat32(OperandGenerator& generator, Rounding) {
  const uint32_t bits = generator.Float32Bits();
  Print(bits);
  PrintResult(x87::FromFloat32(bits));
}

void WriteFromFloat64(OperandGenerator& generator, Rounding) {
  const uint64_t bits = generator.Float64Bits();
  Print(bits);
  PrintResult(x87::FromFloat64(bits));
}

void WriteToFloat32(OperandGenerator& generator, Rounding) {
  // 23 fraction bits and bias 127 describe binary32, so operands gather around its halfway cases
  // and range limits; WriteToFloat64 does the same with 52 and 1023.
  const Ext80 a = generator.NearFormat(23, 127);
  Print(a);
  PrintResult(x87::ToFloat32(a));
}

void WriteToFloat64(OperandGenerator& generator, Rounding) {
  const Ext80 a = generator.NearFormat(52, 1023);
  Print(a);
  PrintResult(x87::ToFloat64(a));
}

struct Writer {
  std::string_view name;
  void (*write)(OperandGenerator&, Rounding);
};

// The comparison arguments are signalling, less, equal: plain eq is quiet, while plain le and lt
// are signalling.
constexpr Writer kWriters[] = {
    {"extF80_add", WriteBinary<x87::Add, ExponentUse::Aligned>},
    {"extF80_sub", WriteBinary<x87::Sub, ExponentUse::Aligned>},
    {"extF80_mul", WriteBinary<x87::Mul, ExponentUse::Sum>},
    {"extF80_div", WriteBinary<x87::Div, ExponentUse::Difference>},
    {"extF80_sqrt", WriteSqrt},
    {"extF80_eq", WriteComparison<false, false, true>},
    {"extF80_le", WriteComparison<true, true, true>},
    {"extF80_lt", WriteComparison<true, true, false>},
    {"extF80_eq_signaling", WriteComparison<true, false, true>},
    {"extF80_le_quiet", WriteComparison<false, true, true>},
    {"extF80_lt_quiet", WriteComparison<false, true, false>},
    {"extF80_roundToInt", WriteRoundToInt},
    {"i32_to_extF80", WriteFromInteger<int32_t, x87::FromInt32>},
    {"i64_to_extF80", WriteFromInteger<int64_t, x87::FromInt64>},
    {"f32_to_extF80", WriteFromFloat32},
    {"f64_to_extF80", WriteFromFloat64},
    {"extF80_to_f32", WriteToFloat32},
    {"extF80_to_f64", WriteToFloat64},
    {"extF80_to_i32", WriteToInteger<int32_t, x87::ToInt32, false>},
    {"extF80_to_i64", WriteToInteger<int64_t, x87::ToInt64, false>},
    {"extF80_to_i32_r_minMag", WriteToInteger<int32_t, x87::ToInt32, true>},
    {"extF80_to_i64_r_minMag", WriteToInteger<int64_t, x87::ToInt64, true>},
};

}  // namespace

int main(int argc, char** argv) {
  // The index of a name is cast to Rounding below, so this order must match the enumerators and
  // the table in ControlWord.
  static constexpr const char* kModes[] = {"near_even", "minMag", "min", "max"};
  int mode = 0;
  while (argc == 4 && mode < 4 && std::strcmp(argv[2], kModes[mode]) != 0) ++mode;
  const Writer* writer = nullptr;
  for (const Writer& candidate : kWriters) {
    if (argc == 4 && candidate.name == argv[1]) writer = &candidate;
  }
  // With a wrong argument count the mode loop never runs and mode stays 0, but no writer is chosen
  // either, so a null writer covers that case.
  if (writer == nullptr || mode == 4) {
    std::fprintf(stderr, "usage: x87_cases OPERATION near_even|minMag|min|max COUNT\n");
    return 2;
  }
  // The fixed seed makes runs repeatable: an operation gets the same operands in every mode, and a
  // longer run begins with the cases of a shorter one.
  OperandGenerator generator(0x387);
  // Text that is not a number converts to 0, which writes no cases and still exits with 0.
  const long count = std::strtol(argv[3], nullptr, 10);
  for (long i = 0; i < count; ++i) writer->write(generator, static_cast<Rounding>(mode));
  return 0;
}
