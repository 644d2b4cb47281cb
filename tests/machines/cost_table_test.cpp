// fpdemo --costs: the 80386's figures against the calibration measurements,
// and every machine's table against what the meter charges for the same work.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "host/costs/cost_table.h"
#include "json_value.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"
#include "support/run_fpdemo.h"

namespace {

using pc::FloatWork;
using Work = std::vector<std::pair<FloatWork, int>>;

// Microseconds that `work` costs on `path` of `model`, from the meter's slots.
double SlotMicroseconds(pc::MachineModel model, pc::FloatPath path, Work work) {
  // The costs belong to the machine as last reset, so the model has to be set before any slot is
  // read. No host is needed, because nothing here polls or waits.
  pc::MachineSettings settings;
  settings.model = model;
  pc::ResetMachine(settings, nullptr);
  int64_t picoseconds = 0;
  // A statement's cost is the sum of its parts: z = x + y costs two loads, one addition and one
  // store. The sum stays in whole picoseconds, so no rounding builds up.
  for (const auto& [item, times] : work) picoseconds += pc::CostPicoseconds(path, item) * times;
  // A microsecond is 1,000,000 picoseconds.
  return static_cast<double>(picoseconds) / 1e6;
}

// A 16 MHz 80386 with an 80387 and a 1988 compiler's emulator, double values
// in memory: microseconds per statement, 1.3 of loop overhead included.
struct Measurement {
  // A statement as it was timed, the meter's work that stands for it, and the time it took with
  // and without a coprocessor.
  const char* statement;
  Work work;
  double coprocessor_us, emulation_us;
};
// Work lists only floating-point items, so this is added to the modelled time before it is
// compared with a measurement.
constexpr double kLoopOverheadUs = 1.3;

// The last entry has the same work as multiply but other measured times, 15.1 against 14.2, so one
// modelled figure has to fit both. That is one reason for a wide tolerance.
const Measurement kMeasurements[] = {
    {"add", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kAdd, 1}, {FloatWork::kStoreFloat64, 1}}, 13.0, 172},
    {"subtract", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kSub, 1}, {FloatWork::kStoreFloat64, 1}}, 13.0, 177},
    {"multiply", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kMul, 1}, {FloatWork::kStoreFloat64, 1}}, 14.2, 222},
    {"divide", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kDiv, 1}, {FloatWork::kStoreFloat64, 1}}, 16.8, 255},
    {"sum += a[i] * y[j]",
     {{FloatWork::kLoadFloat64, 3}, {FloatWork::kMul, 1}, {FloatWork::kAdd, 1}, {FloatWork::kStoreFloat64, 1}},
     20.2,
     310},
    {"a[i] *= scalar", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kMul, 1}, {FloatWork::kStoreFloat64, 1}}, 15.1, 225},
};

TEST(CostTable, The386ReproducesTheCalibrationMeasurementsWithinAQuarter) {
  for (const Measurement& m : kMeasurements) {
    const double coprocessor =
        SlotMicroseconds(pc::MachineModel::k386, pc::FloatPath::kCoprocessor, m.work) + kLoopOverheadUs;
    const double emulation =
        SlotMicroseconds(pc::MachineModel::k386, pc::FloatPath::kEmulator, m.work) + kLoopOverheadUs;
    EXPECT_NEAR(coprocessor / m.coprocessor_us, 1.0, 0.25) << m.statement << ": " << coprocessor << " us";
    EXPECT_NEAR(emulation / m.emulation_us, 1.0, 0.25) << m.statement << ": " << emulation << " us";
  }
}

// Each statement of the table as the meter charges its parts.
const std::vector<std::pair<std::string, Work>> kStatementWork = {
    {"z = x + y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kAdd, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"z = x - y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kSub, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"z = x * y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kMul, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"z = x / y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kDiv, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = sqrt(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kSqrt, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = sin(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kSin, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = cos(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kCos, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = atan(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kAtan, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"z = pow(x, y)", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kPow, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = exp(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kExp, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"y = log(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kLog, 1}, {FloatWork::kStoreFloat64, 1}}},
    {"sprintf(s, \"%.2f\", x)", {{FloatWork::kFormat, 1}}},
};

// A missing member or one that is no number gives NaN. EXPECT_NEAR fails on NaN whatever the
// tolerance, so a broken table cannot pass as a zero cost.
double NumberOf(const bench_mode_test::JsonValue& object, const char* key) {
  const bench_mode_test::JsonValue* member = object.Member(key);
  return member && member->Number() ? *member->Number() : std::nan("");
}

TEST(CostTable, EveryMachinesJsonTableIsWhatTheMeterChargesForEachStatement) {
  for (const pc::MachineModel model : {pc::MachineModel::kXt, pc::MachineModel::kAt, pc::MachineModel::k386}) {
    const std::string name(pc::MachineModelInfoOf(model).name);
    // The table is read from the command's own output, while the expected figures come from the
    // meter called in this test, so the two routes have to agree.
    const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo(
        {.headless = false, .arguments = {"--costs", "--json"}, .machine = name, .frozen_clock = false});
    ASSERT_EQ(run.exit_status, 0) << run.errors;
    const std::optional<bench_mode_test::JsonValue> json = bench_mode_test::ParseJson(run.output);
    // Asserted before the value is used, because dereferencing an empty optional is undefined.
    ASSERT_TRUE(json) << run.output;
    ASSERT_TRUE(json->Member("machine") && json->Member("machine")->String());
    EXPECT_EQ(*json->Member("machine")->String(), name);
    const bench_mode_test::JsonArray& rows = *json->Member("statements")->Array();
    // Rows are matched by index, so their number and order must be those of kStatementWork. A
    // statement added to the command's table needs its entry there at the same place.
    ASSERT_EQ(rows.size(), kStatementWork.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& [statement, work] = kStatementWork[i];
      EXPECT_EQ(*rows[i].Member("statement")->String(), statement);
      // The tolerance of 0.001 microseconds is one nanosecond, which leaves room for figures
      // rounded when they are printed.
      EXPECT_NEAR(NumberOf(rows[i], "coprocessor_us"), SlotMicroseconds(model, pc::FloatPath::kCoprocessor, work),
                  0.001)
          << name << " " << statement;
      EXPECT_NEAR(NumberOf(rows[i], "emulation_us"), SlotMicroseconds(model, pc::FloatPath::kEmulator, work), 0.001)
          << name << " " << statement;
    }
  }
}

// Takes the rows straight from the function, without JSON in between, so the tolerance can shrink
// to 1e-6 microseconds, a single picosecond.
TEST(CostTable, MeasuredCostsAreTheMetersChargesOfTheStatementsRun) {
  // The rows are complete before the loop starts. This matters because each SlotMicroseconds call
  // resets the shared machine.
  const std::vector<costs::CostRow> rows = costs::MeasureCosts(pc::MachineModel::kAt);
  ASSERT_EQ(rows.size(), kStatementWork.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [statement, work] = kStatementWork[i];
    EXPECT_EQ(rows[i].statement, statement);
    EXPECT_NEAR(rows[i].coprocessor_us, SlotMicroseconds(pc::MachineModel::kAt, pc::FloatPath::kCoprocessor, work),
                1e-6)
        << statement;
    EXPECT_NEAR(rows[i].emulation_us, SlotMicroseconds(pc::MachineModel::kAt, pc::FloatPath::kEmulator, work), 1e-6)
        << statement;
  }
}

}  // namespace
