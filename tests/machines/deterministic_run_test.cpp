// A headless run on a period machine is deterministic: the same script gives
// the same snapshots and text dumps, times included, every run.
#include <gtest/gtest.h>

#include <string>

#include "support/run_fpdemo.h"

namespace {

TEST(DeterministicRun, TheSameScriptOnTheAtGivesByteIdenticalScreensTimesIncluded) {
  // Calculation 3 in both modes, then the Hilbert curve's end screen.
  const fpdemo_test::RunOptions options{
      .keys = "E Enter Down Down Down Enter Down Down Enter snap Enter Up Enter Down Enter Enter snap",
      .machine = "at",
      .frozen_clock = false,
  };
  const fpdemo_test::RunResult first = fpdemo_test::RunFpdemo(options);
  const fpdemo_test::RunResult second = fpdemo_test::RunFpdemo(options);
  ASSERT_EQ(first.snapshots.size(), 2u) << first.errors;
  ASSERT_EQ(second.snapshots.size(), 2u) << second.errors;
  for (std::size_t i = 0; i < first.snapshots.size(); ++i) {
    EXPECT_EQ(first.snapshots[i].text, second.snapshots[i].text) << "snapshot " << i + 1;
    EXPECT_EQ(first.snapshots[i].attributes, second.snapshots[i].attributes) << "snapshot " << i + 1;
    EXPECT_TRUE(first.snapshots[i].screen.pixels == second.snapshots[i].screen.pixels) << "snapshot " << i + 1;
  }
  EXPECT_EQ(first.output, second.output);
  EXPECT_EQ(first.exit_status, second.exit_status);
  // The modelled times are on the screen, not zero.
  EXPECT_EQ(first.snapshots[0].text.find("00:00.00"), std::string::npos) << first.snapshots[0].text;
}

}  // namespace
