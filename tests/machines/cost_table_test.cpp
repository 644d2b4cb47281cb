// fpdemo --costs: every machine's statements against what the meter charges
// for the same work, and its instructions against the model and against the
// charges they make up.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "charged_work.h"
#include "host/costs/cost_table.h"
#include "support/json_value.h"
#include "support/run_fpdemo.h"

namespace {

using fpdemo_test::JsonArray;
using fpdemo_test::JsonValue;
using fpdemo_test::NumberOf;
using fpdemo_test::StringOf;
using machines_test::ChargedMicroseconds;
using machines_test::CostTableStatements;
using pc::FloatPath;
using pc::FloatWork;

const pc::MachineModel kPeriodMachines[] = {pc::MachineModel::kXt, pc::MachineModel::kAt, pc::MachineModel::k386};

std::string NameOf(pc::MachineModel model) { return std::string(pc::MachineModelInfoOf(model).name); }

fpdemo_test::RunResult RunCosts(pc::MachineModel model, bool json) {
  std::vector<std::string> arguments = {"--costs"};
  if (json) arguments.push_back("--json");
  return fpdemo_test::RunFpdemo(
      {.headless = false, .arguments = arguments, .machine = NameOf(model), .frozen_clock = false});
}

struct CostsJson {
  std::string machine;
  JsonArray statements, instructions;
};

std::optional<CostsJson> RunCostsJson(pc::MachineModel model) {
  const fpdemo_test::RunResult run = RunCosts(model, true);
  if (run.exit_status != 0) return std::nullopt;
  const std::optional<JsonValue> json = fpdemo_test::ParseJson(run.output);
  if (!json || !json->Member("statements") || !json->Member("instructions")) return std::nullopt;
  const JsonArray* statements = json->Member("statements")->Array();
  const JsonArray* instructions = json->Member("instructions")->Array();
  if (!statements || !instructions) return std::nullopt;
  return CostsJson{StringOf(*json, "machine").value_or(""), *statements, *instructions};
}

// A machine's --costs --json, run once for all the tests that read it.
const std::optional<CostsJson>& ReadCostsJson(pc::MachineModel model) {
  static std::map<pc::MachineModel, std::optional<CostsJson>> read;
  auto [entry, inserted] = read.try_emplace(model);
  if (inserted) entry->second = RunCostsJson(model);
  return entry->second;
}

TEST(CostTable, EveryMachinesJsonStatementsAreWhatTheMeterChargesForThem) {
  for (const pc::MachineModel model : kPeriodMachines) {
    const std::optional<CostsJson>& json = ReadCostsJson(model);
    ASSERT_TRUE(json) << NameOf(model);
    EXPECT_EQ(json->machine, NameOf(model));
    ASSERT_EQ(json->statements.size(), CostTableStatements().size());
    for (std::size_t i = 0; i < json->statements.size(); ++i) {
      const auto& [statement, work] = CostTableStatements()[i];
      const JsonValue& row = json->statements[i];
      EXPECT_EQ(StringOf(row, "statement"), statement);
      EXPECT_NEAR(NumberOf(row, "coprocessor_us"), ChargedMicroseconds(model, FloatPath::kCoprocessor, work), 0.001)
          << NameOf(model) << " " << statement;
      EXPECT_NEAR(NumberOf(row, "emulation_us"), ChargedMicroseconds(model, FloatPath::kEmulator, work), 0.001)
          << NameOf(model) << " " << statement;
    }
  }
}

TEST(CostTable, MeasuredCostsAreTheMetersChargesOfTheStatementsRun) {
  const costs::CostReport report = costs::MeasureCosts(pc::MachineModel::kAt);
  ASSERT_EQ(report.statements.size(), CostTableStatements().size());
  for (std::size_t i = 0; i < report.statements.size(); ++i) {
    const auto& [statement, work] = CostTableStatements()[i];
    EXPECT_EQ(report.statements[i].statement, statement);
    EXPECT_NEAR(report.statements[i].coprocessor_us,
                ChargedMicroseconds(pc::MachineModel::kAt, FloatPath::kCoprocessor, work), 1e-6)
        << statement;
    EXPECT_NEAR(report.statements[i].emulation_us,
                ChargedMicroseconds(pc::MachineModel::kAt, FloatPath::kEmulator, work), 1e-6)
        << statement;
  }
}

struct InstructionRow {
  double cycles, coprocessor_us, emulation_us;
};

std::map<std::string, InstructionRow> InstructionRows(const JsonArray& instructions) {
  std::map<std::string, InstructionRow> rows;
  for (const JsonValue& row : instructions) {
    rows[StringOf(row, "instruction").value_or("")] = {
        NumberOf(row, "coprocessor_cycles"), NumberOf(row, "coprocessor_us"), NumberOf(row, "emulation_us")};
  }
  return rows;
}

const char* const kListedInstructions[] = {
    "FLD m32",       "FLD m64",       "FSTP m32",      "FSTP m64",      "FILD m16",   "FILD m32",  "FISTP m16",
    "FISTP m32",     "FADD ST,ST(i)", "FSUB ST,ST(i)", "FMUL ST,ST(i)", "FDIV ST,ST(i)", "FADD m64", "FMUL m64",
    "FDIV m64",      "FCOM ST(i)",    "FTST",          "FSQRT",         "FPREM",      "FRNDINT",   "FSCALE",
    "FPTAN",         "FPATAN",        "F2XM1",         "FYL2X",         "FWAIT",
};

TEST(CostTable, EveryMachinesJsonInstructionsAreTheModelsWithTheListedFormsAmongThem) {
  for (const pc::MachineModel model : kPeriodMachines) {
    const std::optional<CostsJson>& json = ReadCostsJson(model);
    ASSERT_TRUE(json) << NameOf(model);
    const std::vector<pc::InstructionCost> costs = pc::InstructionCosts(model);
    ASSERT_EQ(json->instructions.size(), costs.size());
    for (std::size_t i = 0; i < costs.size(); ++i) {
      const JsonValue& row = json->instructions[i];
      EXPECT_EQ(StringOf(row, "instruction"), costs[i].instruction);
      EXPECT_DOUBLE_EQ(NumberOf(row, "coprocessor_cycles"), costs[i].coprocessor_cycles);
      EXPECT_NEAR(NumberOf(row, "coprocessor_us"), static_cast<double>(costs[i].coprocessor_ps) / 1e6, 0.001);
      EXPECT_NEAR(NumberOf(row, "emulation_us"), static_cast<double>(costs[i].emulation_ps) / 1e6, 0.001);
    }
    const std::map<std::string, InstructionRow> rows = InstructionRows(json->instructions);
    for (const char* instruction : kListedInstructions) {
      const auto row = rows.find(instruction);
      ASSERT_NE(row, rows.end()) << NameOf(model) << " " << instruction;
      // Only FWAIT is the CPU's alone; the emulator takes longer for every one.
      EXPECT_EQ(row->second.cycles > 0, std::string(instruction) != "FWAIT") << instruction;
      EXPECT_GT(row->second.coprocessor_us, 0) << instruction;
      EXPECT_GT(row->second.emulation_us, row->second.coprocessor_us) << NameOf(model) << " " << instruction;
    }
  }
}

// The compiled program's simple work is single instructions, and a store is
// followed by a WAIT: the instructions' costs add up to what the meter
// charges for that work, on both paths.
TEST(CostTable, TheInstructionsMakeUpWhatTheMeterChargesTheProgramsSimpleWork) {
  const std::vector<std::pair<FloatWork, std::vector<const char*>>> kSimpleWork = {
      {FloatWork::kLoadFloat32, {"FLD m32"}},          {FloatWork::kLoadFloat64, {"FLD m64"}},
      {FloatWork::kLoadInt16, {"FILD m16"}},           {FloatWork::kLoadInt32, {"FILD m32"}},
      {FloatWork::kStoreFloat32, {"FSTP m32", "FWAIT"}}, {FloatWork::kStoreFloat64, {"FSTP m64", "FWAIT"}},
      {FloatWork::kRoundToInt16, {"FISTP m16", "FWAIT"}}, {FloatWork::kRoundToInt32, {"FISTP m32", "FWAIT"}},
      {FloatWork::kAdd, {"FADD ST,ST(i)"}},            {FloatWork::kSub, {"FSUB ST,ST(i)"}},
      {FloatWork::kMul, {"FMUL ST,ST(i)"}},            {FloatWork::kDiv, {"FDIV ST,ST(i)"}},
  };
  for (const pc::MachineModel model : kPeriodMachines) {
    std::map<std::string_view, pc::InstructionCost> costs;
    for (const pc::InstructionCost& cost : pc::InstructionCosts(model)) costs.emplace(cost.instruction, cost);
    for (const auto& [work, instructions] : kSimpleWork) {
      double coprocessor_us = 0, emulation_us = 0;
      for (const char* instruction : instructions) {
        ASSERT_TRUE(costs.count(instruction)) << instruction;
        coprocessor_us += static_cast<double>(costs.at(instruction).coprocessor_ps) / 1e6;
        emulation_us += static_cast<double>(costs.at(instruction).emulation_ps) / 1e6;
      }
      EXPECT_NEAR(coprocessor_us, ChargedMicroseconds(model, FloatPath::kCoprocessor, {{work, 1}}), 1e-5)
          << NameOf(model) << " " << instructions.front();
      EXPECT_NEAR(emulation_us, ChargedMicroseconds(model, FloatPath::kEmulator, {{work, 1}}), 1e-5)
          << NameOf(model) << " " << instructions.front();
    }
  }
}

// The text table: the statements, then after them the instructions, each line
// with the JSON's figures to a tenth and the ratio of its two times.
TEST(CostTable, TheTextShowsTheInstructionsAfterTheStatementsWithTheJsonsFigures) {
  constexpr double kTenth = 0.05 + 1e-9;  // rounded to a tenth
  for (const pc::MachineModel model : kPeriodMachines) {
    const std::optional<CostsJson>& json = ReadCostsJson(model);
    ASSERT_TRUE(json) << NameOf(model);
    const fpdemo_test::RunResult run = RunCosts(model, false);
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    const std::size_t statements_at = run.output.find("Statement");
    const std::size_t instructions_at = run.output.find("\nInstruction ");
    ASSERT_NE(statements_at, std::string::npos) << run.output;
    ASSERT_NE(instructions_at, std::string::npos) << run.output;
    EXPECT_LT(statements_at, instructions_at);
    std::map<std::string, std::string> lines;
    std::istringstream text(run.output.substr(instructions_at + 1));
    for (std::string line; std::getline(text, line);) {
      const std::size_t name_end = line.find("  ");
      if (name_end != std::string::npos) lines[line.substr(0, name_end)] = line.substr(name_end);
    }
    for (const auto& [instruction, row] : InstructionRows(json->instructions)) {
      ASSERT_TRUE(lines.count(instruction)) << NameOf(model) << " " << instruction;
      double cycles = 0, coprocessor_us = 0, emulation_us = 0, ratio = 0;
      ASSERT_EQ(std::sscanf(lines[instruction].c_str(), "%lf %lf %lf %lf", &cycles, &coprocessor_us, &emulation_us,
                            &ratio),
                4)
          << lines[instruction];
      EXPECT_NEAR(cycles, row.cycles, kTenth) << instruction;
      EXPECT_NEAR(coprocessor_us, row.coprocessor_us, kTenth) << instruction;
      EXPECT_NEAR(emulation_us, row.emulation_us, kTenth) << instruction;
      EXPECT_NEAR(ratio, row.emulation_us / row.coprocessor_us, kTenth) << instruction;
    }
  }
}

}  // namespace
