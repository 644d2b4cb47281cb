#include "platform/pc/machine_models.h"

#include <cmath>

#include "platform/pc/model/tables.h"

namespace pc {

namespace {

constexpr MachineModelInfo kModels[] = {
    {MachineModel::kXt, "xt", "PC/XT 8088 4.77 MHz", "8087"},
    {MachineModel::kAt, "at", "PC/AT 80286 8 MHz", "80287"},
    {MachineModel::k386, "386", "PC 80386DX 16 MHz", "80387"},
    {MachineModel::kToday, "today", "this computer", ""},
};

using model::PeriodMachine;

// Cycles of the CPU and of the coprocessor, each at its own clock.
struct Cycles {
  double cpu = 0, coprocessor = 0;
  Cycles& operator+=(Cycles other) {
    cpu += other.cpu;
    coprocessor += other.coprocessor;
    return *this;
  }
  Cycles operator*(double times) const { return {cpu * times, coprocessor * times}; }
};

double MixCycles(const PeriodMachine& machine, model::Mix mix) {
  const double words = 64.0 / machine.register_bits;
  double cycles = 0;
  for (const model::Term& term : mix)
    cycles += machine.cpu[term.op] * (term.fixed + term.per_word * words + term.per_word_pair * words * words);
  return cycles;
}

Cycles OnCoprocessor(const PeriodMachine& machine, const model::X87Form& form) {
  const model::EscapeCycles& escape = machine.escape;
  if (form.instruction == model::X87::kFwait) return {escape.wait, 0};
  double cpu = escape.wait + escape.register_form;
  if (form.operand_bytes > 0) {
    const double transfers = std::ceil(static_cast<double>(form.operand_bytes) / machine.bus_bytes);
    cpu = escape.wait + escape.memory_form + transfers * escape.per_transfer;
  }
  return {cpu, machine.coprocessor[form.instruction]};
}

Cycles Emulated(const PeriodMachine& machine, const model::X87Form& form) {
  double cpu = 0;
  for (const model::RoutineUse& use : form.emulated)
    cpu += MixCycles(machine, model::RoutineMix(use.routine)) * use.times;
  return {cpu, 0};
}

Cycles FloatWorkCycles(const PeriodMachine& machine, FloatPath path, const model::FloatRecipe& recipe) {
  Cycles total{MixCycles(machine, recipe.integer), 0};
  if (recipe.library_call) total.cpu += MixCycles(machine, model::LibraryCallMix());
  for (const model::X87Use& use : recipe.instructions) {
    const model::X87Form& form = model::X87Forms()[static_cast<size_t>(use.instruction)];
    total += (path == FloatPath::kCoprocessor ? OnCoprocessor(machine, form) : Emulated(machine, form)) * use.times;
  }
  return total;
}

int64_t Picoseconds(const PeriodMachine& machine, Cycles cycles) {
  constexpr double kPicosecondsPerSecond = 1e12;
  return std::llround(cycles.cpu * kPicosecondsPerSecond / machine.cpu_hz +
                      cycles.coprocessor * kPicosecondsPerSecond / machine.coprocessor_hz);
}

}  // namespace

std::span<const MachineModelInfo> MachineModels() { return kModels; }

const MachineModelInfo& MachineModelInfoOf(MachineModel model) { return kModels[static_cast<size_t>(model)]; }

std::optional<MachineModel> MachineModelNamed(std::string_view name) {
  for (const MachineModelInfo& info : kModels)
    if (info.name == name) return info.model;
  return std::nullopt;
}

std::optional<MachineModel> SlowerMachineModel(MachineModel model) {
  if (model == MachineModel::kXt) return std::nullopt;
  return static_cast<MachineModel>(static_cast<int>(model) - 1);
}

std::optional<MachineModel> FasterMachineModel(MachineModel model) {
  if (model == MachineModel::kToday) return std::nullopt;
  return static_cast<MachineModel>(static_cast<int>(model) + 1);
}

std::array<int64_t, kCostSlotCount> SlotCosts(MachineModel model) {
  std::array<int64_t, kCostSlotCount> costs{};
  for (const PeriodMachine& machine : model::PeriodMachines()) {
    if (machine.model != model) continue;
    for (const model::WorkRecipe& recipe : model::WorkRecipes())
      costs[CostSlot(recipe.work)] = Picoseconds(machine, {MixCycles(machine, recipe.integer), 0});
    for (FloatPath path : {FloatPath::kCoprocessor, FloatPath::kEmulator}) {
      for (const model::FloatRecipe& recipe : model::FloatRecipes())
        costs[CostSlot(path, recipe.work)] = Picoseconds(machine, FloatWorkCycles(machine, path, recipe));
    }
  }
  return costs;
}

}  // namespace pc
