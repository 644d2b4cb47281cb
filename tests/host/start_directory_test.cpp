// fpdemo started from a directory that has been removed: snapshots have
// nowhere to go, and nothing is ever written into the data directory,
// where fpdemo runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/fixture_files.h"
#include "support/fpdemo_command.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::CommandResult;
using fpdemo_test::TempDir;

enum class SnapDir { kDefault, kRelative, kElsewhere };

struct RemovedStartCase {
  const char* name;
  std::string keys;
  SnapDir snap_dir;
  int status;
  std::string errors;  // what fpdemo says on standard error
};

class RemovedStartDirectory : public testing::TestWithParam<RemovedStartCase> {};

TEST_P(RemovedStartDirectory, WritesNothingIntoTheDataDirectory) {
  const RemovedStartCase& run = GetParam();
  TempDir data, start, elsewhere;
  fpdemo_test::WriteDataFiles(data);
  const std::set<std::string> data_files = fpdemo_test::EntryNames(data.path());
  std::string arguments = "--headless --frozen-clock --machine today --data '" + data.path().string() + "' --keys '" +
                          run.keys + "'";
  if (run.snap_dir == SnapDir::kRelative) arguments += " --snap-dir snaps";
  if (run.snap_dir == SnapDir::kElsewhere) arguments += " --snap-dir '" + elsewhere.path().string() + "'";
  const CommandResult result = fpdemo_test::RunFpdemoCommand(
      arguments, {.directory = start.path(),
                  .standard_output = "/dev/null",
                  .wrapper = "sh -c 'rmdir \"$(pwd)\" && exec \"$0\" \"$@\"'"});
  EXPECT_EQ(result.exit_status, run.status) << result.output;
  EXPECT_EQ(result.output, run.errors);
  EXPECT_FALSE(std::filesystem::exists(start.path()));
  EXPECT_EQ(fpdemo_test::EntryNames(data.path()), data_files);
  const std::set<std::string> snapshots = run.snap_dir == SnapDir::kElsewhere
                                              ? std::set<std::string>{"001.png", "001.txt"}
                                              : std::set<std::string>{};
  EXPECT_EQ(fpdemo_test::EntryNames(elsewhere.path()), snapshots);
}

const std::string kNowhere =
    "fpdemo: cannot write the snapshots: the directory fpdemo was started in cannot be found (No such file or "
    "directory)\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, RemovedStartDirectory,
    testing::Values(RemovedStartCase{"SnapshotsInTheStartDirectory", "E snap", SnapDir::kDefault, 5, kNowhere},
                    RemovedStartCase{"SnapshotsRelativeToIt", "E snap-now", SnapDir::kRelative, 5, kNowhere},
                    RemovedStartCase{"SnapshotsElsewhere", "E snap", SnapDir::kElsewhere, 3, ""},
                    RemovedStartCase{"NoSnapshots", "E", SnapDir::kDefault, 3, ""}),
    [](const testing::TestParamInfo<RemovedStartCase>& info) { return std::string(info.param.name); });

}  // namespace
