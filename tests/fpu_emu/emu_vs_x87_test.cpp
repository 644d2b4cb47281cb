// Every operation of the emulator against this machine's x87 on random
// operands of every class: results and exception flags must be identical.
// FPDEMO_EMU_CASES sets the number of cases per operation (default 10^6) and
// FPDEMO_EMU_SEED the random seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "operand_generator.h"
#include "platform/fpu/emu/ext80.h"
#include "x87_reference.h"

namespace fpu::emu::testing {
namespace {

namespace x87 = fpu::emu::reference;

// An unset or empty variable gives the fallback. Base 0 lets the text be decimal or, with a 0x
// prefix, hexadecimal; text that does not start with a number gives 0.
uint64_t FromEnvironment(const char* name, uint64_t fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : fallback;
}

std::string Show(Ext80 a) { return Hex(a); }
// The names are indexed by enumerator value and must keep the order of Ordering.
std::string Show(Ordering order) {
  static constexpr const char* kNames[] = {"less", "equal", "greater", "unordered"};
  return kNames[static_cast<int>(order)];
}
// The narrower overloads build on this one: it pads to sixteen digits, and they cut off the
// leading ones.
std::string Show(uint64_t bits) {
  char text[24];
  std::snprintf(text, sizeof text, "%016llX", static_cast<unsigned long long>(bits));
  return text;
}
std::string Show(uint32_t bits) { return Show(uint64_t{bits}).substr(8); }
// Going through uint16_t stops sign extension, and the last four of sixteen digits remain, so -1
// shows as FFFF.
std::string Show(int16_t value) { return Show(static_cast<uint64_t>(static_cast<uint16_t>(value))).substr(12); }
std::string Show(int32_t value) { return Show(static_cast<uint32_t>(value)); }
std::string Show(int64_t value) { return Show(static_cast<uint64_t>(value)); }
std::string ShowFlags(uint8_t flags) { return Show(uint32_t{flags}).substr(6); }

const char* ModeName(Rounding mode) {
  static constexpr const char* kNames[] = {"nearest", "toward zero", "down", "up"};
  return kNames[static_cast<int>(mode)];
}

// Counts every mismatch but keeps text for the first twenty, so an operation that fails in all of
// a million cases still gives a short report.
class Mismatches {
 public:
  template <typename Describe>
  void Record(Describe describe) {
    // The description is built only when it will be kept, while the count goes up either way.
    if (count_++ < kShown) text_ += describe() + "\n";
  }
  uint64_t count() const { return count_; }
  const std::string& text() const { return text_; }

 private:
  static constexpr uint64_t kShown = 20;
  uint64_t count_ = 0;
  std::string text_;
};

// One case on both sides; `operands` describes it only when they differ.
template <typename Emulated, typename Reference, typename Describe>
void Check(Mismatches& mismatches, Emulated emulated, Reference reference, Describe operands) {
  // The emulator's flags are shared state, so they are cleared here to make those read below
  // belong to this case alone.
  ExceptionFlags() = 0;
  const auto got = emulated();
  const uint8_t got_flags = ExceptionFlags();
  const auto want = reference();
  // Flags weigh as much as the value: a correct result that lacks the inexact flag is a mismatch.
  if (got == want.value && got_flags == want.flags) return;
  mismatches.Record([&] {
    return operands() + ": emulated " + Show(got) + " flags " + ShowFlags(got_flags) + ", x87 " +
           Show(want.value) + " flags " + ShowFlags(want.flags);
  });
}

// The four modes have the values 0 to 3, the range that Below(4) draws from.
Rounding AnyMode(OperandGenerator& generator) { return static_cast<Rounding>(generator.Below(4)); }

// Both sides get the same pair. The exponent use tells the generator how the operation combines
// exponents, so that part of the pairs gives results near the ends of the exponent range.
template <Ext80 (*Emulated)(Ext80, Ext80), x87::X87Result<Ext80> (*Reference)(Ext80, Ext80)>
void Binary(OperandGenerator& generator, Mismatches& mismatches, ExponentUse use, const char* symbol) {
  Ext80 a, b;
  generator.Pair(use, a, b);
  Check(
      mismatches, [&] { return Emulated(a, b); }, [&] { return Reference(a, b); },
      [&] { return Hex(a) + symbol + Hex(b); });
}

template <Ordering (*Emulated)(Ext80, Ext80), x87::X87Result<Ordering> (*Reference)(Ext80, Ext80)>
void Comparison(OperandGenerator& generator, Mismatches& mismatches) {
  Ext80 a, b;
  // Aligned operands have nearly equal exponents in the edge cases, so there the significands
  // often decide the order.
  generator.Pair(ExponentUse::Aligned, a, b);
  Check(
      mismatches, [&] { return Emulated(a, b); }, [&] { return Reference(a, b); },
      [&] { return Hex(a) + " vs " + Hex(b); });
}

template <Ext80 (*Emulated)(Ext80), x87::X87Result<Ext80> (*Reference)(Ext80)>
void Unary(OperandGenerator& generator, Mismatches& mismatches) {
  Ext80 a = generator.Operand();
  // Clearing the sign in half of the cases leaves the square root more operands that have a real
  // root, while negative ones still occur.
  if (generator.Below(2) == 0) a.sign_exponent &= 0x7FFF;
  Check(
      mismatches, [&] { return Emulated(a); }, [&] { return Reference(a); }, [&] { return Hex(a); });
}

template <typename Int, Int (*Emulated)(Ext80, Rounding), x87::X87Result<Int> (*Reference)(Ext80, Rounding)>
void ToInteger(OperandGenerator& generator, Mismatches& mismatches) {
  // Three cases in four lie near integers, halfway points and the limits of the integer types,
  // where the rounding mode matters; the rest can be of any class, NaN and infinity included.
  const Ext80 a = generator.Below(4) == 0 ? generator.Operand() : generator.NearInteger();
  const Rounding mode = AnyMode(generator);
  Check(
      mismatches, [&] { return Emulated(a, mode); }, [&] { return Reference(a, mode); },
      [&] { return Hex(a) + " " + ModeName(mode); });
}

template <typename Int, Ext80 (*Emulated)(Int), x87::X87Result<Ext80> (*Reference)(Int)>
void FromInteger(OperandGenerator& generator, Mismatches& mismatches) {
  // The width lets the generator reach the type's own limits: for 16 bits these are -32768 and
  // 32767.
  const Int value = static_cast<Int>(generator.Integer(8 * sizeof(Int)));
  Check(
      mismatches, [&] { return Emulated(value); }, [&] { return Reference(value); },
      [&] { return Show(value); });
}

template <typename Bits, Bits (*Emulated)(Ext80), x87::X87Result<Bits> (*Reference)(Ext80)>
void ToFloat(OperandGenerator& generator, Mismatches& mismatches) {
  // The arguments are the fraction width and exponent bias of the target format. For 32 bits, 63 -
  // 23 = 40 low bits are dropped, and the generator often places the significand exactly halfway
  // between two results or one step beside it.
  const Ext80 a = sizeof(Bits) == 4 ? generator.NearFormat(23, 127) : generator.NearFormat(52, 1023);
  Check(
      mismatches, [&] { return Emulated(a); }, [&] { return Reference(a); }, [&] { return Hex(a); });
}

// The lambdas in the table capture nothing, so they convert to this plain function pointer.
struct Operation {
  const char* name;
  void (*run)(OperandGenerator&, Mismatches&);
};

// Each name serves twice, as the suffix of the test's name and as part of its random seed, so
// renaming an entry also changes the operands it is tested with. Names must be unique and made of
// letters, digits or underscores, as GoogleTest demands.
const Operation kOperations[] = {
    {"Add", [](OperandGenerator& g, Mismatches& m) { Binary<Add, x87::Add>(g, m, ExponentUse::Aligned, " + "); }},
    {"Sub", [](OperandGenerator& g, Mismatches& m) { Binary<Sub, x87::Sub>(g, m, ExponentUse::Aligned, " - "); }},
    {"Mul", [](OperandGenerator& g, Mismatches& m) { Binary<Mul, x87::Mul>(g, m, ExponentUse::Sum, " * "); }},
    {"Div",
     [](OperandGenerator& g, Mismatches& m) { Binary<Div, x87::Div>(g, m, ExponentUse::Difference, " / "); }},
    {"Sqrt", [](OperandGenerator& g, Mismatches& m) { Unary<Sqrt, x87::Sqrt>(g, m); }},
    {"Negate", [](OperandGenerator& g, Mismatches& m) { Unary<Negate, x87::Negate>(g, m); }},
    {"Abs", [](OperandGenerator& g, Mismatches& m) { Unary<Abs, x87::Abs>(g, m); }},
    {"Compare", [](OperandGenerator& g, Mismatches& m) { Comparison<Compare, x87::Compare>(g, m); }},
    {"CompareSignaling",
     [](OperandGenerator& g, Mismatches& m) { Comparison<CompareSignaling, x87::CompareSignaling>(g, m); }},
    {"RoundToIntegral",
     [](OperandGenerator& g, Mismatches& m) {
       // The rounding mode is a second argument here and the result stays an Ext80, so this entry
       // calls Check directly, with the same mix of operands as ToInteger.
       const Ext80 a = g.Below(4) == 0 ? g.Operand() : g.NearInteger();
       const Rounding mode = AnyMode(g);
       Check(
           m, [&] { return RoundToIntegral(a, mode); }, [&] { return x87::RoundToIntegral(a, mode); },
           [&] { return Hex(a) + " " + ModeName(mode); });
     }},
    {"Scale",
     [](OperandGenerator& g, Mismatches& m) {
       const Ext80 a = g.Operand();
       // A reach of 70 is close to the 64 bits of the significand, so many results stay in range
       // or just cross into the denormals. 40000 is more than the whole 15-bit exponent range, so
       // even the largest operand can underflow and the smallest overflow.
       static constexpr int32_t kReaches[] = {70, 20000, 40000, 1 << 30};
       const int32_t reach = kReaches[g.Below(4)];
       const int32_t n = static_cast<int32_t>(g.Bits() % (2 * static_cast<uint64_t>(reach) + 1)) - reach;
       Check(
           m, [&] { return Scale(a, n); }, [&] { return x87::Scale(a, n); },
           [&] { return Hex(a) + " scaled by " + std::to_string(n); });
     }},
    {"FromInt16", [](OperandGenerator& g, Mismatches& m) { FromInteger<int16_t, FromInt16, x87::FromInt16>(g, m); }},
    {"FromInt32", [](OperandGenerator& g, Mismatches& m) { FromInteger<int32_t, FromInt32, x87::FromInt32>(g, m); }},
    {"FromInt64", [](OperandGenerator& g, Mismatches& m) { FromInteger<int64_t, FromInt64, x87::FromInt64>(g, m); }},
    {"ToInt16", [](OperandGenerator& g, Mismatches& m) { ToInteger<int16_t, ToInt16, x87::ToInt16>(g, m); }},
    {"ToInt32", [](OperandGenerator& g, Mismatches& m) { ToInteger<int32_t, ToInt32, x87::ToInt32>(g, m); }},
    {"ToInt64", [](OperandGenerator& g, Mismatches& m) { ToInteger<int64_t, ToInt64, x87::ToInt64>(g, m); }},
    {"FromFloat32",
     [](OperandGenerator& g, Mismatches& m) {
       // The operand stays an integer until each side converts it, because loading a signalling
       // NaN as a float on the x87 would already quiet it.
       const uint32_t bits = g.Float32Bits();
       Check(
           m, [&] { return FromFloat32(bits); }, [&] { return x87::FromFloat32(bits); },
           [&] { return Show(bits); });
     }},
    {"FromFloat64",
     [](OperandGenerator& g, Mismatches& m) {
       const uint64_t bits = g.Float64Bits();
       Check(
           m, [&] { return FromFloat64(bits); }, [&] { return x87::FromFloat64(bits); },
           [&] { return Show(bits); });
     }},
    {"ToFloat32", [](OperandGenerator& g, Mismatches& m) { ToFloat<uint32_t, ToFloat32, x87::ToFloat32>(g, m); }},
    {"ToFloat64", [](OperandGenerator& g, Mismatches& m) { ToFloat<uint64_t, ToFloat64, x87::ToFloat64>(g, m); }},
};

class EmulatorMatchesX87 : public ::testing::TestWithParam<Operation> {};

TEST_P(EmulatorMatchesX87, OnRandomOperandsOfEveryClass) {
  const Operation& operation = GetParam();
  const uint64_t cases = FromEnvironment("FPDEMO_EMU_CASES", 1000000);
  const uint64_t seed = FromEnvironment("FPDEMO_EMU_SEED", 0x8087);
  // Mixing in the name gives each operation its own sequence, which does not depend on which other
  // tests run. The same seed and case count repeat a run with the same standard library.
  OperandGenerator generator(seed ^ std::hash<std::string>{}(operation.name));
  Mismatches mismatches;
  // One generator serves all cases, so a case depends on those before it, and a shorter run tests
  // the beginning of a longer one.
  for (uint64_t i = 0; i < cases; ++i) operation.run(generator, mismatches);
  // The check comes once, after the loop, so a failure gives the total, the seed needed to repeat
  // it and the first examples in one message.
  EXPECT_EQ(mismatches.count(), 0u) << "of " << cases << " cases (seed " << seed << "), for instance:\n"
                                    << mismatches.text();
}

// Each operation becomes a test of its own, so one can be run or fail without the others.
INSTANTIATE_TEST_SUITE_P(AllOperations, EmulatorMatchesX87, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<Operation>& info) { return info.param.name; });

}  // namespace
}  // namespace fpu::emu::testing
