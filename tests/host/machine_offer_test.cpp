// The machines a build offers. Today's computer shows this computer's own
// coprocessor at work: a build without an x87 (FPDEMO_X87 off), whose
// coprocessor path runs on the emulator, refuses it unless the clock is
// frozen, and its list of machines ends at the 386.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/machine_models.h"
#include "support/fpdemo_command.h"

namespace {

using fpdemo_test::CommandResult;
using fpdemo_test::RunFpdemoCommand;

constexpr bool kTodayOffered = FPDEMO_X87;

TEST(MachineOffer, TodayRunsWithItsOwnCoprocessorOrIsRefusedInOneLine) {
  const CommandResult result =
      RunFpdemoCommand("--machine today --headless --keys 'E Enter End Enter Space' --timeout 20");
  if (kTodayOffered) {
    EXPECT_EQ(result.exit_status, 0) << result.output;
  } else {
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_EQ(result.output,
              "fpdemo: --machine today needs a coprocessor of this computer's own, which a build without an x87 "
              "lacks: use xt, at or 386 (or --frozen-clock, which times nothing) (see --help)\n");
  }
}

// A frozen clock shows every time as zero, so no coprocessor's speed is
// claimed: the suite's screens run there in every build.
TEST(MachineOffer, TodayWithAFrozenClockRunsInEveryBuild) {
  const CommandResult result =
      RunFpdemoCommand("--machine today --frozen-clock --headless --keys 'E Enter End Enter Space' --timeout 20");
  EXPECT_EQ(result.exit_status, 0) << result.output;
}

TEST(MachineOffer, AnUnknownNameIsAnsweredWithTheMachinesOffered) {
  const CommandResult result = RunFpdemoCommand("--machine pentium --timeout 20");
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(result.output, std::string("fpdemo: --machine needs one of xt, at, 386") +
                               (kTodayOffered ? ", today" : "") + " (see --help)\n");
}

// Ctrl+F11 and Ctrl+F12 step through this list.
TEST(MachineOffer, TheListGoesFromTheXtToTheLastMachineOffered) {
  std::vector<std::string> names;
  for (const pc::MachineModelInfo& info : pc::MachineModels()) names.emplace_back(info.name);
  std::vector<std::string> expected = {"xt", "at", "386"};
  if (kTodayOffered) expected.emplace_back("today");
  EXPECT_EQ(names, expected);
  EXPECT_EQ(pc::FasterMachineModel(pc::MachineModel::kAt), pc::MachineModel::k386);
  if (kTodayOffered) {
    EXPECT_EQ(pc::FasterMachineModel(pc::MachineModel::k386), pc::MachineModel::kToday);
    EXPECT_EQ(pc::SlowerMachineModel(pc::MachineModel::kToday), pc::MachineModel::k386);
  } else {
    EXPECT_EQ(pc::FasterMachineModel(pc::MachineModel::k386), std::nullopt);
  }
  EXPECT_EQ(pc::SlowerMachineModel(pc::MachineModel::kXt), std::nullopt);
}

}  // namespace
