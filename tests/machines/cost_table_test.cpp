// fpdemo --costs: every machine's statements against what the meter charges
// for the same work.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "charged_work.h"
#include "host/costs/cost_table.h"
#include "json_value.h"
#include "support/run_fpdemo.h"

namespace {

using bench_mode_test::JsonArray;
using bench_mode_test::JsonValue;
using machines_test::ChargedMicroseconds;
using machines_test::CostTableStatements;
using pc::FloatPath;

const pc::MachineModel kPeriodMachines[] = {pc::MachineModel::kXt, pc::MachineModel::kAt, pc::MachineModel::k386};

std::string NameOf(pc::MachineModel model) { return std::string(pc::MachineModelInfoOf(model).name); }

fpdemo_test::RunResult RunCosts(pc::MachineModel model, bool json) {
  std::vector<std::string> arguments = {"--costs"};
  if (json) arguments.push_back("--json");
  return fpdemo_test::RunFpdemo(
      {.headless = false, .arguments = arguments, .machine = NameOf(model), .frozen_clock = false});
}

double NumberOf(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->Number() ? *member->Number() : std::nan("");
}

std::string StringOf(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->String() ? *member->String() : std::string();
}

struct CostsJson {
  std::string machine;
  JsonArray statements;
};

std::optional<CostsJson> ReadCostsJson(pc::MachineModel model) {
  const fpdemo_test::RunResult run = RunCosts(model, true);
  if (run.exit_status != 0) return std::nullopt;
  const std::optional<JsonValue> json = bench_mode_test::ParseJson(run.output);
  if (!json || !json->Member("statements")) return std::nullopt;
  const JsonArray* statements = json->Member("statements")->Array();
  if (!statements) return std::nullopt;
  return CostsJson{StringOf(*json, "machine"), *statements};
}

TEST(CostTable, EveryMachinesJsonStatementsAreWhatTheMeterChargesForThem) {
  for (const pc::MachineModel model : kPeriodMachines) {
    const std::optional<CostsJson> json = ReadCostsJson(model);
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
  const std::vector<costs::CostRow> rows = costs::MeasureCosts(pc::MachineModel::kAt);
  ASSERT_EQ(rows.size(), CostTableStatements().size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [statement, work] = CostTableStatements()[i];
    EXPECT_EQ(rows[i].statement, statement);
    EXPECT_NEAR(rows[i].coprocessor_us,
                ChargedMicroseconds(pc::MachineModel::kAt, FloatPath::kCoprocessor, work), 1e-6)
        << statement;
    EXPECT_NEAR(rows[i].emulation_us,
                ChargedMicroseconds(pc::MachineModel::kAt, FloatPath::kEmulator, work), 1e-6)
        << statement;
  }
}

}  // namespace
