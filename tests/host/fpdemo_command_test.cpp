// The fpdemo command itself: options, data directory, snapshots, exit statuses.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_files.h"
#include "support/fpdemo_command.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::RunFpdemo;
using fpdemo_test::TempDir;

// Output and exit status of fpdemo run with `arguments` by the shell.
std::pair<std::string, int> Command(const std::string& arguments) {
  const fpdemo_test::CommandResult result = fpdemo_test::RunFpdemoCommand(arguments);
  return {result.output, result.exit_status};
}

// An option name only has to occur somewhere in the help text, so its wording and order may change
// freely.
TEST(FpdemoCommandTest, HelpNamesEveryOption) {
  const auto [output, status] = Command("--help");
  EXPECT_EQ(status, 0);
  for (const char* option : {"--headless", "--data", "--keys", "--snap-dir", "--no-fpu", "--free-memory",
                             "--heap-limit", "--frozen-clock", "--dump-attributes", "--timeout", "poll:N",
                             "delay:MS", "page:N", "snap-now"}) {
    EXPECT_NE(output.find(option), std::string::npos) << option;
  }
}

// Each command line fails for a reason of its own: an unknown option, an amount that is no number,
// a missing value, an unknown key name and a missing directory.
TEST(FpdemoCommandTest, BadOptionsEndWithStatus2) {
  EXPECT_EQ(Command("--headless --colour").second, 2);
  EXPECT_EQ(Command("--headless --free-memory lots").second, 2);
  EXPECT_EQ(Command("--headless --keys").second, 2);
  // The inner quotes make the shell pass the script as one argument, so the refusal comes from the
  // token Return.
  EXPECT_EQ(Command("--headless --keys 'E Return'").second, 2);
  EXPECT_EQ(Command("--headless --data /nonexistent/fpdemo-data").second, 2);
}

TEST(FpdemoCommandTest, UsedUpScriptEndsWithStatus3AndTheLastScreen) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  // The script holds one key, so the wait for any key after the coprocessor notice finds nothing
  // left and ends the run.
  const fpdemo_test::RunResult run = RunFpdemo({.data_dir = data.path(), .keys = "E"});
  EXPECT_EQ(run.exit_status, 3);
  EXPECT_EQ(run.output, "Coprocessor installed: press any key\n");
}

TEST(FpdemoCommandTest, SnapshotsAreNumberedFullScreens) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  // The three snaps catch the language screen, the notice that follows E, and the main menu that
  // follows x.
  const fpdemo_test::RunResult run = RunFpdemo({.data_dir = data.path(), .keys = "snap E snap x snap"});
  ASSERT_EQ(run.snapshots.size(), 3u);
  for (const fpdemo_test::Snapshot& snapshot : run.snapshots) {
    EXPECT_EQ(snapshot.screen.width, 640);
    EXPECT_EQ(snapshot.screen.height, 350);
    // 25 rows of 80 cells fill the 640 by 350 pixels, which makes a cell 8 wide and 14 high.
    for (int row = 0; row < 25; ++row) EXPECT_EQ(snapshot.Cells(row).size(), 80u);
    // Rows count from 0 to 24, so row 25 is the first one past the screen.
    EXPECT_EQ(snapshot.Row(25), "");
  }
  EXPECT_EQ(run.snapshots[0].Row(8).substr(28, 11), "E = English");
  EXPECT_EQ(run.snapshots[1].Row(0).substr(0, 11), "Coprocessor");
  EXPECT_EQ(run.snapshots[2].Row(6).substr(28, 17), "Main menu heading");
}

TEST(FpdemoCommandTest, WithoutDataOptionUsesTheBuildTreeData) {
  const fpdemo_test::RunResult run = RunFpdemo({.keys = "snap"});
  EXPECT_EQ(run.exit_status, 3) << "found QEXSTART.TXT and waits on the language screen";
  ASSERT_EQ(run.snapshots.size(), 1u);
  // A row of 80 spaces is a blank one, so this shows that the screen's text was really drawn.
  EXPECT_NE(run.snapshots[0].Row(8), std::string(80, ' '));
}

}  // namespace
