// The bench report's two forms: the JSON read back (escaped texts, times to
// the nanosecond, null where no coprocessor time exists), the table of a PC
// without a coprocessor and the first line of the default machine's.
#include <gtest/gtest.h>

#include "host/bench/bench_report.h"
#include "support/json_value.h"

namespace {

using fpdemo_test::JsonValue;

TEST(BenchReportTest, JsonReadsBackWithEscapedTextsAndNullsWithoutCoprocessorTimes) {
  const host::BenchReport report{"Model \"X\" \\ 3.0\tGHz",
                                 "Release",
                                 2,
                                 true,
                                 pc::MachineModel::kToday,
                                 true,
                                 {{"With both", 1'234'567, 617'284}, {"Emulation only", 5, std::nullopt}}};
  const std::optional<JsonValue> json = fpdemo_test::ParseJson(host::BenchJson(report));
  ASSERT_TRUE(json) << host::BenchJson(report);
  EXPECT_EQ(*json->Member("cpu")->String(), report.cpu);
  const fpdemo_test::JsonArray& rows = *json->Member("demonstrations")->Array();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0].Member("name")->String(), "With both");
  EXPECT_DOUBLE_EQ(*rows[0].Member("emulation_ms")->Number(), 1.234567);
  EXPECT_DOUBLE_EQ(*rows[0].Member("coprocessor_ms")->Number(), 0.617284);
  EXPECT_DOUBLE_EQ(*rows[0].Member("ratio")->Number(), 2.0);
  EXPECT_DOUBLE_EQ(*rows[1].Member("emulation_ms")->Number(), 0.000005);
  EXPECT_TRUE(rows[1].Member("coprocessor_ms")->IsNull());
  EXPECT_TRUE(rows[1].Member("ratio")->IsNull());
}

TEST(BenchReportTest, TableWithoutACoprocessorShowsDashesAndSaysWhy) {
  const host::BenchReport report{
      "Model", "Debug", 1, false, pc::MachineModel::kToday, true, {{"Fern", 2'500'000, std::nullopt}}};
  EXPECT_EQ(host::BenchTable(report),
            "CPU: Model; build: Debug; best of 1 run per mode\n"
            "Demonstration    Emulation ms  Coprocessor ms     Ratio\n"
            "Fern                    2.500               -         -\n"
            "No coprocessor (--no-fpu): the coprocessor column cannot be measured.\n");
}

// Where today's computer is not offered, --bench alone measures the default
// machine and its first line says so; --machine at says nothing more.
TEST(BenchReportTest, TableOfTheDefaultMachineSaysWhyItIsModelled) {
  for (const bool by_default : {true, false}) {
    const host::BenchReport report{
        "Model", "Release", 1, true, pc::MachineModel::kAt, by_default, {{"Fern", 4'000'000, 1'000'000}}};
    const std::string table = host::BenchTable(report);
    EXPECT_EQ(table.substr(0, table.find('\n')),
              std::string("Modelled times of a PC/AT 80286 8 MHz with 80287 (--machine at)") +
                  (by_default ? ", the default machine: a build without an x87 has no coprocessor of its own to time"
                              : "") +
                  "; build: Release; best of 1 run per mode");
  }
}

}  // namespace
