#include "host/web/page_options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pc::MachineModel;

struct OptionsCase {
  const char* name;
  const char* query;
  MachineModel model;
  bool coprocessor;
};

void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.query; }

class PageOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(PageOptions, SetTheMachine) {
  pc::MachineSettings settings;
  std::string error;
  ASSERT_TRUE(host::ReadPageOptions(GetParam().query, settings, error)) << error;
  EXPECT_EQ(settings.model, GetParam().model);
  EXPECT_EQ(settings.coprocessor, GetParam().coprocessor);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, PageOptions,
    ::testing::Values(OptionsCase{"None", "", MachineModel::kAt, true},
                      OptionsCase{"QuestionMarkOnly", "?", MachineModel::kAt, true},
                      OptionsCase{"Xt", "?machine=xt", MachineModel::kXt, true},
                      OptionsCase{"WithoutQuestionMark", "machine=386", MachineModel::k386, true},
                      OptionsCase{"NoFpu", "?no-fpu", MachineModel::kAt, false},
                      OptionsCase{"NoFpuWithAValue", "?no-fpu=1", MachineModel::kAt, false},
                      OptionsCase{"Both", "?machine=xt&no-fpu", MachineModel::kXt, false},
                      OptionsCase{"OthersLeftAlone", "?from=mail&machine=386&x", MachineModel::k386, true},
                      OptionsCase{"LastMachineCounts", "?machine=xt&machine=at", MachineModel::kAt, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
  const char* name;
  const char* query;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.query; }

class RefusedPageOptions : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedPageOptions, SayWhichMachinesThereAre) {
  pc::MachineSettings settings;
  std::string error;
  EXPECT_FALSE(host::ReadPageOptions(GetParam().query, settings, error));
  // The period machines, and only those.
  EXPECT_NE(error.find("one of xt, at, 386, not '"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Queries, RefusedPageOptions,
                         ::testing::Values(RefusedCase{"Today", "?machine=today"},
                                           RefusedCase{"Empty", "?machine="},
                                           RefusedCase{"NoValue", "?machine"},
                                           RefusedCase{"Unknown", "?no-fpu&machine=486"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
