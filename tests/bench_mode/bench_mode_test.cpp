// fpdemo --bench: the real binary times every demonstration in both modes
// and prints a table or JSON with the CPU model.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/json_value.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::JsonValue;
using fpdemo_test::NumberOf;
using fpdemo_test::ParseJson;
using fpdemo_test::StringOf;

// In menu order: the calculations, the figures, the Earth-Moon tumble, the
// closing sequence's emblem flight.
const std::vector<std::string> kDemonstrations = {
    "Compound growth", "Daily decline",  "Sine table",        "Square root table", "Arc tangent table",
    "Division table",  "Multiplication table",
    "Hilbert curve",   "Branching tree", "Twin dragon curve", "Fern",              "Julia set",
    "Earth-Moon tumble", "Emblem flight",
};

// Without --machine: today's computer, or the default machine in a build
// without an x87.
fpdemo_test::RunResult Bench(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--bench", "--bench-repeat", "1"});
  return fpdemo_test::RunFpdemo(
      {.headless = false, .arguments = arguments, .machine = "", .frozen_clock = false, .timeout_seconds = 300});
}

// Takes the first "model name" line and returns what follows the colon and its blanks, so "model
// name : X" gives "X". If the file cannot be opened or has no such line, the result is "unknown".
std::string CpuModelLine() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (line.starts_with("model name")) return line.substr(line.find_first_not_of(" \t", line.find(':') + 1));
  }
  return "unknown";
}

// Keeps a missing member apart from false, which the run without a coprocessor relies on when it
// expects false.
std::optional<bool> BooleanOf(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->Boolean() ? std::optional(*member->Boolean()) : std::nullopt;
}

// The member has to be there and hold null; a key left out of the report does not count.
bool IsNull(const JsonValue& object, const char* key) {
  const JsonValue* member = object.Member(key);
  return member && member->IsNull();
}

// Returns a reference into the report, which must outlive it. The fallback is static so that its
// reference stays valid, and as it holds null, its Array() is nullptr.
const JsonValue& Rows(const JsonValue& report) {
  static const JsonValue kNone;
  const JsonValue* rows = report.Member("demonstrations");
  return rows && rows->Array() ? *rows : kNone;
}

void ExpectEveryDemonstrationInOrder(const JsonValue& report) {
  const fpdemo_test::JsonArray* rows = Rows(report).Array();
  ASSERT_NE(rows, nullptr);
  std::vector<std::string> names;
  for (const JsonValue& row : *rows) names.push_back(StringOf(row, "name").value_or("?"));
  EXPECT_EQ(names, kDemonstrations);
}

TEST(BenchModeTest, JsonHasBothTimesAndTheirRatioForEveryDemonstration) {
  const fpdemo_test::RunResult run = Bench({"--json"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::optional<JsonValue> report = ParseJson(run.output);
  ASSERT_TRUE(report) << run.output;
  EXPECT_EQ(StringOf(*report, "cpu"), CpuModelLine());
  EXPECT_FALSE(StringOf(*report, "build_type").value_or("").empty());
  EXPECT_EQ(NumberOf(*report, "repeat"), 1);
  EXPECT_EQ(BooleanOf(*report, "coprocessor"), true);
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDemonstrationInOrder(*report));
  for (const JsonValue& row : *Rows(*report).Array()) {
    // The ratio is recomputed from the printed times. The tolerance is half a unit of its fourth
    // decimal plus a relative share for the rounding of the times: for 3 ms and 1 ms, 0.00005 +
    // 0.000003.
    const double emulation = NumberOf(row, "emulation_ms"), coprocessor = NumberOf(row, "coprocessor_ms");
    const std::string name = StringOf(row, "name").value_or("?");
    EXPECT_GT(emulation, 0) << name;
    EXPECT_GT(coprocessor, 0) << name;
    // Times are printed to the nanosecond, the ratio to four decimals.
    EXPECT_NEAR(NumberOf(row, "ratio"), emulation / coprocessor, 0.00005 + 1e-6 * emulation / coprocessor) << name;
  }
  // Progress goes to the error stream, which leaves the standard output as pure JSON for
  // ParseJson.
  for (const std::string& name : kDemonstrations) {
    EXPECT_NE(run.errors.find(name), std::string::npos) << "progress of " << name;
  }
}

// Rows keep their names and order without a coprocessor; the values that cannot be measured are
// null, not left out or zero.
TEST(BenchModeTest, WithoutACoprocessorOnlyTheEmulationColumnIsMeasured) {
  const fpdemo_test::RunResult run = Bench({"--json", "--no-fpu"});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  const std::optional<JsonValue> report = ParseJson(run.output);
  ASSERT_TRUE(report) << run.output;
  EXPECT_EQ(BooleanOf(*report, "coprocessor"), false);
  ASSERT_NO_FATAL_FAILURE(ExpectEveryDemonstrationInOrder(*report));
  for (const JsonValue& row : *Rows(*report).Array()) {
    const std::string name = StringOf(row, "name").value_or("?");
    EXPECT_GT(NumberOf(row, "emulation_ms"), 0) << name;
    EXPECT_TRUE(IsNull(row, "coprocessor_ms")) << name;
    EXPECT_TRUE(IsNull(row, "ratio")) << name;
  }
}

TEST(BenchModeTest, TableNamesTheCpuOrTheDefaultMachineAndHasARowPerDemonstration) {
  const fpdemo_test::RunResult run = Bench({});
  ASSERT_EQ(run.exit_status, 0) << run.errors;
  std::istringstream table(run.output);
  std::string header, columns;
  std::getline(table, header);
  std::getline(table, columns);
  if (fpdemo_test::kTodayOnARealClock) {
    EXPECT_TRUE(header.starts_with("CPU: " + CpuModelLine() + "; build: ")) << header;
  } else {
    EXPECT_TRUE(header.starts_with("Modelled times of a PC/AT 80286 8 MHz with 80287 (--machine at), the default "
                                   "machine: a build without an x87 has no coprocessor of its own to time; build: "))
        << header;
  }
  EXPECT_NE(header.find("best of 1 run per mode"), std::string::npos) << header;
  EXPECT_TRUE(columns.starts_with("Demonstration")) << columns;
  for (const std::string& name : kDemonstrations) {
    std::string line;
    ASSERT_TRUE(std::getline(table, line)) << name;
    ASSERT_TRUE(line.starts_with(name + "  ")) << line;
    std::istringstream numbers(line.substr(name.size()));
    double emulation = 0, coprocessor = 0, ratio = 0;
    ASSERT_TRUE(numbers >> emulation >> coprocessor >> ratio) << line;
    EXPECT_GT(emulation, 0) << line;
    EXPECT_GT(coprocessor, 0) << line;
    // Milliseconds to three decimals, the ratio to two.
    EXPECT_NEAR(ratio, emulation / coprocessor, 0.005 + 0.0005 * (1 + emulation / coprocessor) / coprocessor)
        << line;
  }
  std::string rest;
  EXPECT_FALSE(std::getline(table, rest)) << rest;
}

// The demonstrations draw the program's texts while timed.
TEST(BenchModeTest, WithoutTheFirstLanguageNothingIsTimed) {
  fpdemo_test::TempDir dir;
  fpdemo_test::WriteDataFiles(dir);
  std::filesystem::remove(dir.path() / "ENGLISH.TXT");
  const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo(
      {.headless = false, .data_dir = dir.path(), .arguments = {"--bench", "--machine", "at"}, .frozen_clock = false});
  EXPECT_EQ(run.exit_status, 4);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find("cannot load the first language of QEXSTART.TXT"), std::string::npos) << run.errors;
}

TEST(BenchModeTest, HelpNamesTheBenchOptions) {
  const fpdemo_test::RunResult run =
      fpdemo_test::RunFpdemo({.headless = false, .arguments = {"--help"}, .machine = "", .frozen_clock = false});
  EXPECT_EQ(run.exit_status, 0);
  for (const char* option : {"--bench ", "--json ", "--bench-repeat N"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

TEST(BenchModeTest, BenchOptionsOutsideABenchRunAreRefused) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--json"}, {"--bench-repeat", "2"}, {"--bench", "--bench-repeat", "0"}, {"--bench", "--bench-repeat", "x"}}) {
    const fpdemo_test::RunResult run =
        fpdemo_test::RunFpdemo(
            {.headless = false, .arguments = arguments, .frozen_clock = false, .timeout_seconds = 30});
    EXPECT_EQ(run.exit_status, 2) << arguments[0];
    EXPECT_EQ(run.output.find("Demonstration"), std::string::npos) << arguments[0];
  }
  const fpdemo_test::RunResult frozen = Bench({"--machine", "today", "--frozen-clock"});
  EXPECT_EQ(frozen.exit_status, 2);
  EXPECT_NE(frozen.errors.find("--frozen-clock"), std::string::npos) << frozen.errors;
}

}  // namespace
