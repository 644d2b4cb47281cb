#pragma once
// The machines the virtual PC can be: three period PCs whose speed is
// modelled, cycle by cycle of their tables (model/), and today's computer,
// which runs at its own speed in real time.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/pc/work.h"

namespace pc {

// From the slowest to the fastest.
enum class MachineModel : uint8_t { kXt, kAt, k386, kToday };

struct MachineModelInfo {
  MachineModel model;
  std::string_view name;         // as --machine takes it
  std::string_view computer;     // "PC/AT 80286 8 MHz"
  std::string_view coprocessor;  // "80287"; empty for today's computer
};

// Whether this build offers `model`. Today's computer shows the speed of
// this computer's own coprocessor, which a build without an x87
// (FPDEMO_X87) does not have: its coprocessor path runs on the emulator.
constexpr bool IsOffered(MachineModel model) { return FPDEMO_X87 || model != MachineModel::kToday; }

// The machines this build offers, from the slowest.
std::span<const MachineModelInfo> MachineModels();
const MachineModelInfo& MachineModelInfoOf(MachineModel model);
// Any machine's, offered or not.
std::optional<MachineModel> MachineModelNamed(std::string_view name);
// The next slower or faster machine offered; none past the ends.
std::optional<MachineModel> SlowerMachineModel(MachineModel model);
std::optional<MachineModel> FasterMachineModel(MachineModel model);

constexpr bool IsPeriodMachine(MachineModel model) { return model != MachineModel::kToday; }

// What each cost slot (work.h) costs `model`, in picoseconds; all zero for
// today's computer.
std::array<int64_t, kCostSlotCount> SlotCosts(MachineModel model);

// One x87 instruction on a period machine: the coprocessor's own cycles, and
// what it takes with the coprocessor (the CPU's part included) and under the
// emulator, in picoseconds.
struct InstructionCost {
  std::string_view instruction;  // Intel's mnemonic: "FADD ST,ST(i)"
  double coprocessor_cycles;
  int64_t coprocessor_ps, emulation_ps;
};

// Every x87 instruction the model knows, on `model`; none for today's computer.
std::vector<InstructionCost> InstructionCosts(MachineModel model);

}  // namespace pc
