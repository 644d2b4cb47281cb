#pragma once
// The period machines' cost model, in the form machine_models.cpp evaluates
// it: what each machine's CPU and coprocessor take per instruction
// (machines.cpp) and, the same for every machine, the instruction mixes of
// the emulator (emulator.cpp), of the compiled program and its run-time's
// library functions (run_time.cpp) and of the platform's integer work
// (integer_work.cpp). Every number of the model is in these files, each with
// where it comes from.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include "platform/pc/machine_models.h"
#include "platform/pc/work.h"

namespace pc::model {

// Classes of integer instructions, with the extra bus cycles of an access to
// the EGA's memory or ports.
enum class Op : uint8_t {
  kMovRegReg,
  kMovRegMem,
  kMovMemReg,
  kAluRegReg,  // ADD, ADC, SUB, SBB, AND, OR, XOR, CMP, TEST, INC, DEC
  kAluRegMem,
  kAluMemReg,       // read-modify-write of memory
  kMulWord,         // MUL reg16
  kDivWord,         // DIV reg16
  kShiftOne,        // SHL, SHR, SAR reg, 1
  kRotateCarryOne,  // RCL, RCR reg, 1: the carry from word to word of a longer shift
  kShiftByCount,    // SHL/SHR by CL, for a count of 4
  kJumpTaken,       // also JMP and an indirect jump through a table
  kJumpNotTaken,
  kLoop,  // LOOP, taken
  kCallNear,
  kReturnNear,
  kCallFar,
  kReturnFar,
  kInterrupt,
  kInterruptReturn,
  kPush,
  kPop,
  kOut,
  kIn,
  kStringMoveWord,   // one word of REP MOVSW
  kStringStoreWord,  // one word of REP STOSW
  kEgaMemoryWait,  // one byte access of EGA memory, beyond the instruction
  kEgaPortWait,    // one access of an EGA port, beyond OUT
  kCount
};

// x87 instructions, by operand form.
enum class X87 : uint8_t {
  kFldRegister,
  kFldFloat32,
  kFldFloat64,
  kFldExtended,
  kFstRegister,
  kFstFloat32,
  kFstFloat64,
  kFstExtended,
  kFildInt16,
  kFildInt32,
  kFildInt64,
  kFistInt16,
  kFistInt32,
  kFistInt64,
  kFaddRegister,
  kFaddFloat64,
  kFsubRegister,
  kFsubFloat64,
  kFmulRegister,
  kFmulFloat64,
  kFdivRegister,
  kFdivFloat64,
  kFsqrt,
  kFcomRegister,
  kFcomFloat64,
  kFtst,
  kFxam,
  kFstsw,
  kFstcw,
  kFldcw,
  kFxch,
  kFchs,
  kFabs,
  kFldz,
  kFld1,
  kFldConstant,  // FLDPI, FLDL2E, FLDLN2 and the others
  kFprem,
  kFrndint,
  kFscale,
  kFptan,
  kFpatan,
  kF2xm1,
  kFyl2x,
  kFyl2xp1,
  kFwait,
  kCount
};

inline constexpr size_t kOpCount = static_cast<size_t>(Op::kCount);
inline constexpr size_t kX87Count = static_cast<size_t>(X87::kCount);

// A table indexed by an enumeration, written as (entry, value) pairs; an
// entry left out is an error at compile time.
template <class Enum, size_t N>
struct EnumTable {
  std::array<double, N> values{};
  consteval EnumTable(std::initializer_list<std::pair<Enum, double>> entries) {
    std::array<bool, N> given{};
    for (const auto& [entry, value] : entries) {
      const size_t i = static_cast<size_t>(entry);
      if (i >= N || given[i]) throw "entry out of range or given twice";
      given[i] = true;
      values[i] = value;
    }
    for (bool g : given)
      if (!g) throw "entry missing";
  }
  constexpr double operator[](Enum entry) const { return values[static_cast<size_t>(entry)]; }
};

using CycleTable = EnumTable<Op, kOpCount>;
using X87CycleTable = EnumTable<X87, kX87Count>;

// What the CPU does for each coprocessor instruction: the WAIT before it,
// fetching and decoding the ESC instruction (more with a memory operand), and
// each bus transfer of the operand.
struct EscapeCycles {
  double wait, register_form, memory_form, per_transfer;
};

struct PeriodMachine {
  MachineModel model;
  double cpu_hz, coprocessor_hz;
  int bus_bytes;   // bytes of an operand moved per bus transfer
  CycleTable cpu;  // CPU cycles of each instruction class
  X87CycleTable coprocessor;
  EscapeCycles escape;
};

// How many instructions of a class a piece of code runs, on average.
struct Term {
  Op op;
  double count;
};
using Mix = std::span<const Term>;

// A routine of the emulator run `times` times, on average, by an emulated
// instruction.
struct RoutineUse {
  Mix routine;
  double times = 1;
};

// An x87 instruction as the model sees it: its operand size and what the
// emulator runs for it (the dispatch included).
struct X87Form {
  X87 instruction;
  std::string_view mnemonic;  // Intel's: "FADD ST,ST(i)"
  int operand_bytes;          // 0 for a register form
  std::span<const RoutineUse> emulated;
};

struct X87Use {
  X87 instruction;
  double times = 1;
};

// A piece of program code: its integer instructions and its x87 instructions.
struct Code {
  Mix integer;
  std::span<const X87Use> instructions;
};

// A piece of floating-point work of program code: the pieces of code it runs.
struct FloatRecipe {
  FloatWork work;
  std::span<const Code> parts;
};

struct WorkRecipe {
  Work work;
  Mix integer;
};

// Whether entry i of `table` is the one of enumerator i.
template <class Entry, size_t N, class Enum>
consteval bool InEnumOrder(const Entry (&table)[N], Enum Entry::*key) {
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(table[i].*key) != i) return false;
  return true;
}

// The tables of the model's files.
std::span<const PeriodMachine> PeriodMachines();
std::span<const X87Form> X87Forms();
std::span<const FloatRecipe> FloatRecipes();
std::span<const WorkRecipe> WorkRecipes();

}  // namespace pc::model
