// Snapshots on a disk that fills up: the run ends with status 5 naming the
// file, and what is left is whole snapshots only, no part of a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "support/fpdemo_command.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::CommandResult;
using fpdemo_test::RunFpdemoCommand;
using fpdemo_test::Snapshot;
using fpdemo_test::TempDir;

constexpr int kCannotMount = 77;

// Runs fpdemo with `arguments` after mounting a tmpfs of `size` on `disk`,
// in a private mount namespace; what the tmpfs holds at the end is copied to
// `kept`. Status kCannotMount when the tmpfs cannot be mounted.
CommandResult RunOnSmallDisk(const std::string& size, const std::filesystem::path& disk,
                             const std::filesystem::path& kept, const std::string& arguments) {
  const std::string script = "mount -t tmpfs -o size=" + size + " fpdemo-test \"" + disk.string() +
                             "\" || exit " + std::to_string(kCannotMount) + "; \"$0\" \"$@\"; status=$?; cp -a \"" +
                             disk.string() + "/.\" \"" + kept.string() + "\"; exit $status";
  return RunFpdemoCommand(arguments, {.standard_output = "/dev/null", .wrapper = "unshare -m sh -c '" + script + "'"});
}

std::string Snapshots(int count) {
  std::string keys = "E snap x snap";
  for (int i = 2; i < count; ++i) keys += i % 2 ? " Up snap" : " Down snap";
  return keys;
}

int LineCount(const std::string& text) {
  int lines = 0;
  for (const char c : text) lines += c == '\n';
  return lines;
}

TEST(FullDisk, LeavesWholeSnapshotsOnly) {
  TempDir work;
  const std::filesystem::path disk = work.path() / "disk";
  std::filesystem::create_directory(disk);
  const CommandResult probe = RunOnSmallDisk("16k", disk, work.path(), "--help");
  if (probe.exit_status != 0) {
    GTEST_SKIP() << "a small tmpfs cannot be mounted here (it needs root and unshare -m): " << probe.output;
  }
  // From too little for the first snapshot to room for a few, so that the
  // disk fills in the middle of a PNG file, of a text file, and between them.
  int most_whole = 0;
  for (int kib = 4; kib <= 64; kib += 4) {
    SCOPED_TRACE(std::to_string(kib) + " KiB");
    const std::filesystem::path kept = work.path() / ("kept-" + std::to_string(kib));
    std::filesystem::create_directory(kept);
    const CommandResult run =
        RunOnSmallDisk(std::to_string(kib) + "k", disk, kept,
                       "--headless --frozen-clock --machine today --dump-attributes --snap-dir '" + disk.string() +
                           "' --keys '" + Snapshots(30) + "'");
    EXPECT_EQ(run.exit_status, 5) << run.output;
    const std::vector<Snapshot> snapshots = fpdemo_test::CollectSnapshots(kept);
    const int whole = static_cast<int>(snapshots.size());
    most_whole = std::max(most_whole, whole);
    EXPECT_TRUE(run.output.starts_with("fpdemo: cannot write the snapshot " +
                                       (disk / fpdemo_test::SnapshotStem(whole + 1)).string() + "."))
        << run.output;
    EXPECT_TRUE(run.output.ends_with(": No space left on device\n")) << run.output;
    EXPECT_EQ(fpdemo_test::EntryNames(kept).size(), 3u * whole) << "only whole snapshots, no temporary file";
    for (int n = 1; n <= whole; ++n) {
      const Snapshot& snapshot = snapshots[static_cast<size_t>(n - 1)];
      EXPECT_EQ(snapshot.screen.pixels.size(), 640u * 350u) << n;
      EXPECT_EQ(LineCount(snapshot.text), 25) << n;
      EXPECT_EQ(LineCount(snapshot.attributes), 25) << n;
    }
  }
  EXPECT_GE(most_whole, 2) << "the largest disk held a few snapshots";
}

}  // namespace
