// How a key script that is used up, or waits on a snap, ends a run of the
// Earth-Moon animation, which only polls the keyboard.
#include <gtest/gtest.h>

#include <string>

#include "support/run_fpdemo.h"
#include "support/screen_regions.h"

namespace {

using fpdemo_test::Box;
using fpdemo_test::ColoursIn;
using fpdemo_test::RunFpdemo;
using fpdemo_test::RunOptions;
using fpdemo_test::RunResult;

// English, past the coprocessor notice, to the Earth-Moon choice of mode,
// and then `keys`.
RunResult RunEarthMoon(const std::string& keys, RunOptions options = {}) {
  options.keys = "E Space Down Down Enter " + keys;
  return RunFpdemo(options);
}

struct MachineCase {
  const char* name;
  std::string machine;  // empty: fpdemo's default
  bool frozen_clock;
};

class PollingAfterTheScript : public testing::TestWithParam<MachineCase> {};

// Without the bound the run would poll until the time-out (status 124).
TEST_P(PollingAfterTheScript, EndsWithStatus3) {
  if (GetParam().machine == "today" && !GetParam().frozen_clock && !fpdemo_test::kTodayOnARealClock)
    GTEST_SKIP() << fpdemo_test::kNoRealClockToday;
  const RunResult run = RunEarthMoon("1", {.machine = GetParam().machine, .frozen_clock = GetParam().frozen_clock});
  EXPECT_EQ(run.exit_status, 3) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Machines, PollingAfterTheScript,
                         testing::Values(MachineCase{"At", "", false}, MachineCase{"Xt", "xt", false},
                                         MachineCase{"TodayFrozen", "today", true},
                                         MachineCase{"Today", "today", false}),
                         [](const testing::TestParamInfo<MachineCase>& info) { return std::string(info.param.name); });

// The title row above the animation's frame: blank on the mode screen.
const Box kTitleRow{0, 0, 639, 9};
// The prompt under the result screen's picture: blank during the flight.
const Box kPromptRow{0, 340, 639, 349};

TEST(SnapWhileTheProgramPolls, IsTakenOfTheAnimationWhileNothingHappens) {
  const RunResult run = RunEarthMoon("2 snap Esc");
  ASSERT_EQ(run.snapshots.size(), 1u) << run.errors;
  EXPECT_GT(ColoursIn(run.snapshots[0].screen, kTitleRow).size(), 1u) << "the tumble, not the mode screen";
  EXPECT_EQ(run.exit_status, 3) << "Escape went on to the main menu, where the script ran out";
}

TEST(SnapWhileTheProgramPolls, IsTakenOfTheResultScreenAfterADelayHold) {
  const RunResult run = RunEarthMoon("1 delay:600000 snap Space");
  ASSERT_EQ(run.snapshots.size(), 1u) << run.errors;
  EXPECT_GT(ColoursIn(run.snapshots[0].screen, kPromptRow).size(), 1u) << "the prompt of the result screen";
  EXPECT_GT(ColoursIn(run.snapshots[0].screen).size(), 8u) << "over the Earth-Moon picture";
  EXPECT_NE(run.output.find("Earth"), std::string::npos) << "Space returned to the main menu: " << run.output;
  EXPECT_EQ(run.exit_status, 3);
}

}  // namespace
