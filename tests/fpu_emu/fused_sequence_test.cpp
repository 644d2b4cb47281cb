// Fused sequences against the x87. Each operation on fields (fused_term.h)
// gives the x87's bits and flags whenever it claims a normal result, and
// claims one whenever the x87's result is normal without underflow; whole
// sequences run by math::Fused give the bits and flags of the same sequence
// run instruction by instruction on the x87, special operands and results
// included. FPDEMO_EMU_CASES sets the number of cases (default 10^6).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "operand_generator.h"
#include "platform/fpu/emu/ext80.h"
#include "platform/fpu/emu/fused_term.h"
#include "platform/fpu/math_support.h"
#include "x87_reference.h"

namespace fpu::emu::testing {
namespace {

namespace x87 = fpu::emu::reference;
using detail::Term;

uint64_t Cases() {
  const char* text = std::getenv("FPDEMO_EMU_CASES");
  return text != nullptr && *text != '\0' ? std::strtoull(text, nullptr, 0) : 1000000;
}

bool IsNormal(Ext80 a) { return detail::IsNormal(a); }

template <Term (*Fused)(Term, Term), x87::X87Result<Ext80> (*Reference)(Ext80, Ext80)>
void ExpectOperationMatches(const char* name, ExponentUse use) {
  OperandGenerator generator(std::hash<std::string>{}(name));
  uint64_t mismatches = 0, fused = 0;
  std::string first;
  for (uint64_t i = 0; i < Cases(); ++i) {
    Ext80 a, b;
    generator.Pair(use, a, b);
    if (!IsNormal(a) || !IsNormal(b)) continue;
    const Term t = Fused(Term::Of(a), Term::Of(b));
    const x87::X87Result<Ext80> want = Reference(a, b);
    const bool normal_result = IsNormal(want.value) && (want.flags & ~kInexact) == 0;
    const bool same = t.Valid() ? t.Packed() == want.value && t.status == want.flags : !normal_result;
    fused += t.Valid();
    if (!same && mismatches++ == 0) first = Hex(a) + " " + name + " " + Hex(b) + ": x87 " + Hex(want.value);
  }
  EXPECT_EQ(mismatches, 0u) << first;
  EXPECT_GT(fused, Cases() / 20) << name;  // the generator's normal pairs
}

Term Sum(Term a, Term b) { return a + b; }
Term Difference(Term a, Term b) { return a - b; }
Term Product(Term a, Term b) { return a * b; }

TEST(FusedTerm, AdditionMatchesTheX87) { ExpectOperationMatches<Sum, x87::Add>("+", ExponentUse::Aligned); }
TEST(FusedTerm, SubtractionMatchesTheX87) { ExpectOperationMatches<Difference, x87::Sub>("-", ExponentUse::Aligned); }
TEST(FusedTerm, MultiplicationMatchesTheX87) { ExpectOperationMatches<Product, x87::Mul>("*", ExponentUse::Sum); }

// A kernel's shape, w + (w z) P(z) with z = x^2 and P of degree 7 by
// Estrin's scheme, on the x87 and fused, with the flags of each.
inline constexpr long double kCoefficients[8] = {-0x1.5555555555555556p-3L, 0x1.1111111111111p-7L,
                                                  -0x1.a01a01a01a01ap-13L, 0x1.71de3a556c734p-19L,
                                                  -0x1.ae64567f544e4p-26L, 0x1.6124613a86d09p-33L,
                                                  -0x1.ae7f3e733b81fp-41L, 0x1.9e4a4d8ffe4f2p-49L};
template <class P>
inline constexpr auto kTable = math::ToConstants<P, 1>(kCoefficients);

template <class P>
Real<P> Kernel(Real<P> w, Real<P> x) {
  return math::Fused<P>(
      kTable<P>, [](const auto& c, auto w, auto x) {
        const auto z = x * x;
        return w + (w * z) * math::Estrin<8>(z, c);
      },
      w, x);
}

[[gnu::noinline]] x87::X87Result<Ext80> NativeKernel(Ext80 w, Ext80 x) {
  uint16_t status;
  asm volatile("fnclex" ::: "memory");
  const Ext80 result = Kernel(Real<Native>::FromBits(w), Real<Native>::FromBits(x)).Bits();
  asm volatile("fnstsw %0" : "=m"(status)::"memory");
  uint8_t flags = 0;
  if (status & 0x01) flags |= kInvalid;
  if (status & 0x04) flags |= kInfinite;
  if (status & 0x08) flags |= kOverflow;
  if (status & 0x10) flags |= kUnderflow;
  if (status & 0x20) flags |= kInexact;
  return {result, flags};
}

TEST(FusedSequence, KernelMatchesTheX87InstructionByInstruction) {
  OperandGenerator generator(8087);
  uint64_t mismatches = 0;
  std::string first;
  for (uint64_t i = 0; i < Cases() / 4; ++i) {
    Ext80 w, x;
    generator.Pair(ExponentUse::Sum, w, x);
    if (generator.Below(2) == 0) {  // where the kernel runs: x below 1
      x.sign_exponent = static_cast<uint16_t>((x.sign_exponent & 0x8000) | (0x3FFF - generator.Below(40)));
      x.significand |= uint64_t{1} << 63;
    }
    ExceptionFlags() = 0;
    const Ext80 got = Kernel(Real<Emulated>::FromBits(w), Real<Emulated>::FromBits(x)).Bits();
    const uint8_t got_flags = ExceptionFlags();
    const x87::X87Result<Ext80> want = NativeKernel(w, x);
    if ((got == want.value && got_flags == want.flags) || mismatches++ > 0) continue;
    first = "w " + Hex(w) + ", x " + Hex(x) + ": fused " + Hex(got) + " flags " + std::to_string(got_flags) +
            ", x87 " + Hex(want.value) + " flags " + std::to_string(want.flags);
  }
  EXPECT_EQ(mismatches, 0u) << first;
}

}  // namespace
}  // namespace fpu::emu::testing
