#include "platform/pc/machine_models.h"

#include <cmath>

#include "platform/pc/model/tables.h"

namespace pc {

namespace {

// Keep these rows in the order of MachineModel: MachineModelInfoOf uses the enum value as the
// index.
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
  double cycles = 0;
  for (const model::Term& term : mix) cycles += machine.cpu[term.op] * term.count;
  return cycles;
}

Cycles OnCoprocessor(const PeriodMachine& machine, const model::X87Form& form) {
  const model::EscapeCycles& escape = machine.escape;
  if (form.instruction == model::X87::kFwait) return {escape.wait, 0};
  double cpu = escape.wait + escape.register_form;
  if (form.operand_bytes > 0) {
    // A partial transfer costs a whole one: 10 bytes take 5 transfers on a 2-byte bus and 3 on a
    // 4-byte bus.
    const double transfers = std::ceil(static_cast<double>(form.operand_bytes) / machine.bus_bytes);
    cpu = escape.wait + escape.memory_form + transfers * escape.per_transfer;
  }
  // CPU and coprocessor cycles are later added as times, so the model assumes no overlap between
  // the two.
  return {cpu, machine.coprocessor[form.instruction]};
}

Cycles Emulated(const PeriodMachine& machine, const model::X87Form& form) {
  double cpu = 0;
  for (const model::RoutineUse& use : form.emulated) cpu += MixCycles(machine, use.routine) * use.times;
  return {cpu, 0};
}

Cycles CodeCycles(const PeriodMachine& machine, FloatPath path, const model::Code& code) {
  Cycles total{MixCycles(machine, code.integer), 0};
  for (const model::X87Use& use : code.instructions) {
    const model::X87Form& form = model::X87Forms()[static_cast<size_t>(use.instruction)];
    total += (path == FloatPath::kCoprocessor ? OnCoprocessor(machine, form) : Emulated(machine, form)) * use.times;
  }
  return total;
}

Cycles FloatWorkCycles(const PeriodMachine& machine, FloatPath path, const model::FloatRecipe& recipe) {
  Cycles total;
  for (const model::Code& part : recipe.parts) total += CodeCycles(machine, path, part);
  return total;
}

int64_t PicosecondsOf(const PeriodMachine& machine, Cycles cycles) {
  constexpr double kPicosecondsPerSecond = 1e12;
  return std::llround(cycles.cpu * kPicosecondsPerSecond / machine.cpu_hz +
                      cycles.coprocessor * kPicosecondsPerSecond / machine.coprocessor_hz);
}

const PeriodMachine* PeriodMachineOf(MachineModel model) {
  for (const PeriodMachine& machine : model::PeriodMachines())
    if (machine.model == model) return &machine;
  return nullptr;
}

}  // namespace

std::span<const MachineModelInfo> MachineModels() {
  static_assert(kModels[std::size(kModels) - 1].model == MachineModel::kToday, "today last, the others a prefix");
  return std::span(kModels).first(IsOffered(MachineModel::kToday) ? std::size(kModels) : std::size(kModels) - 1);
}

const MachineModelInfo& MachineModelInfoOf(MachineModel model) { return kModels[static_cast<size_t>(model)]; }

std::optional<MachineModel> MachineModelNamed(std::string_view name) {
  for (const MachineModelInfo& info : kModels)
    if (info.name == name) return info.model;
  return std::nullopt;
}

std::optional<MachineModel> SlowerMachineModel(MachineModel model) {
  if (model == MachineModel::kXt) return std::nullopt;
  // Stepping by one relies on the enum running from slowest to fastest; the check above stops it
  // at the first entry.
  return static_cast<MachineModel>(static_cast<int>(model) - 1);
}

std::optional<MachineModel> FasterMachineModel(MachineModel model) {
  if (model == MachineModel::kToday) return std::nullopt;
  const auto faster = static_cast<MachineModel>(static_cast<int>(model) + 1);
  if (!IsOffered(faster)) return std::nullopt;
  return faster;
}

std::array<int64_t, kCostSlotCount> SlotCosts(MachineModel model) {
  std::array<int64_t, kCostSlotCount> costs{};
  const PeriodMachine* machine = PeriodMachineOf(model);
  if (!machine) return costs;
  for (const model::WorkRecipe& recipe : model::WorkRecipes())
    costs[CostSlot(recipe.work)] = PicosecondsOf(*machine, {MixCycles(*machine, recipe.integer), 0});
  for (FloatPath path : {FloatPath::kCoprocessor, FloatPath::kEmulator}) {
    for (const model::FloatRecipe& recipe : model::FloatRecipes())
      costs[CostSlot(path, recipe.work)] = PicosecondsOf(*machine, FloatWorkCycles(*machine, path, recipe));
  }
  return costs;
}

std::vector<InstructionCost> InstructionCosts(MachineModel model) {
  std::vector<InstructionCost> costs;
  const PeriodMachine* machine = PeriodMachineOf(model);
  if (!machine) return costs;
  for (const model::X87Form& form : model::X87Forms()) {
    costs.push_back({form.mnemonic, machine->coprocessor[form.instruction],
                     PicosecondsOf(*machine, OnCoprocessor(*machine, form)), PicosecondsOf(*machine, Emulated(*machine, form))});
  }
  return costs;
}

}  // namespace pc
