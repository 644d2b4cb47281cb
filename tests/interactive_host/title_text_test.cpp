#include "host/interactive/title_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pc::MachineModel;

struct TitleCase {
  const char* name;
  host::TitleState state;
  const char* title;
};

class Titles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(Titles, NameMachineSpeedModeAndPause) { EXPECT_EQ(host::TitleText(GetParam().state), GetParam().title); }

INSTANTIATE_TEST_SUITE_P(
    States, Titles,
    ::testing::Values(
        TitleCase{"AtWithCoprocessor",
                  {MachineModel::kAt, true, 1, false, std::nullopt},
                  "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed) - coprocessor"},
        TitleCase{"XtEmulating",
                  {MachineModel::kXt, true, 2, false, std::nullopt},
                  "fpdemo - PC/XT 8088 4.77 MHz with 8087 (modelled speed) - emulation"},
        TitleCase{"Am386WithoutCoprocessor",
                  {MachineModel::k386, false, 2, false, std::nullopt},
                  "fpdemo - PC 80386DX 16 MHz without coprocessor (modelled speed) - emulation"},
        TitleCase{"TodayEmulating", {MachineModel::kToday, true, 2, false, std::nullopt}, "fpdemo - this computer - emulation"},
        TitleCase{"TodayWithoutCoprocessor",
                  {MachineModel::kToday, false, 2, false, std::nullopt},
                  "fpdemo - this computer without coprocessor - emulation"},
        TitleCase{"ModeNotYetSet",
                  {MachineModel::kAt, true, 0, false, std::nullopt},
                  "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed)"},
        TitleCase{"Paused",
                  {MachineModel::kAt, true, 1, true, std::nullopt},
                  "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed) - coprocessor - paused, any "
                  "key resumes"},
        TitleCase{"TimedRunJustStarted",
                  {MachineModel::kAt, true, 2, false, 0},
                  "fpdemo - PC/AT 80286 8 MHz with 80287 (modelled speed) - emulation - stopwatch 0:00"},
        TitleCase{"TimedRunPaused",
                  {MachineModel::kXt, true, 1, true, 557},
                  "fpdemo - PC/XT 8088 4.77 MHz with 8087 (modelled speed) - coprocessor - stopwatch 9:17 - "
                  "paused, any key resumes"},
        TitleCase{"TimedRunPastAnHour",
                  {MachineModel::kXt, false, 2, false, 3725},
                  "fpdemo - PC/XT 8088 4.77 MHz without coprocessor (modelled speed) - emulation - stopwatch "
                  "1:02:05"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

}  // namespace
