#include "host/files/whole_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "support/temp_dir.h"

namespace host {
namespace {

using fpdemo_test::EntryNames;
using fpdemo_test::ReadFile;
using fpdemo_test::TempDir;

// The error `write` gives in a child process whose files may not grow past
// 1000 bytes, as on a disk with 1000 bytes left.
std::error_code WithFilesLimitedTo1000Bytes(const std::function<std::error_code()>& write) {
  const pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(255);
    _exit(write().value());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::generic_category()};
}

const std::string kLarge(5000, 'x');

TEST(ReplaceFileTest, ReplacesTheFileWithNothingElseLeft) {
  TempDir dir;
  const std::filesystem::path file = dir.Write("001.txt", "old");
  const mode_t mask = umask(022);
  EXPECT_FALSE(ReplaceFile(file, kLarge));
  umask(mask);
  EXPECT_EQ(ReadFile(file), kLarge);
  EXPECT_EQ(EntryNames(dir.path()), std::set<std::string>{"001.txt"});
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST(ReplaceFileTest, WriteThatFailsLeavesTheOldFileAsItWas) {
  TempDir dir;
  const std::filesystem::path file = dir.Write("001.png", "old");
  EXPECT_EQ(WithFilesLimitedTo1000Bytes([&] { return ReplaceFile(file, kLarge); }), std::errc::file_too_large);
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(EntryNames(dir.path()), std::set<std::string>{"001.png"});
}

TEST(ReplaceFileTest, DirectoryThatIsMissingIsTheError) {
  TempDir dir;
  EXPECT_EQ(ReplaceFile(dir.path() / "missing" / "001.png", "png"), std::errc::no_such_file_or_directory);
  EXPECT_TRUE(EntryNames(dir.path()).empty());
}

TEST(CreateNewFileTest, NeverReplacesAFile) {
  TempDir dir;
  const std::filesystem::path file = dir.Write("shot.png", "kept");
  EXPECT_EQ(CreateNewFile(file, kLarge), std::errc::file_exists);
  EXPECT_EQ(ReadFile(file), "kept");
  EXPECT_FALSE(CreateNewFile(dir.path() / "new.png", kLarge));
  EXPECT_EQ(ReadFile(dir.path() / "new.png"), kLarge);
}

TEST(CreateNewFileTest, WriteThatFailsLeavesNoFile) {
  TempDir dir;
  EXPECT_EQ(WithFilesLimitedTo1000Bytes([&] { return CreateNewFile(dir.path() / "shot.png", kLarge); }),
            std::errc::file_too_large);
  EXPECT_TRUE(EntryNames(dir.path()).empty());
}

}  // namespace
}  // namespace host
