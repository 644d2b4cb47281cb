// Key scripts as users keep them: in files with CR LF line ends, longer than
// one command-line argument may be, on standard input; and what is refused
// when the script is read.
#include <gtest/gtest.h>

#include <string>

#include "support/fixture_files.h"
#include "support/fpdemo_command.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::RunFpdemo;
using fpdemo_test::RunResult;
using fpdemo_test::TempDir;

// The language screen, the coprocessor notice and the main menu.
constexpr const char* kTokens[] = {"snap", "E", "snap", "x", "snap"};

std::string Joined(const char* separator, const std::string& filler = "") {
  std::string script;
  for (const char* token : kTokens) script += std::string(token) + separator + filler;
  return script;
}

class ScriptFileTest : public testing::Test {
 protected:
  void SetUp() override { fpdemo_test::WriteDataFiles(data_); }

  RunResult RunFromCommandLine() { return RunFpdemo({.data_dir = data_.path(), .keys = Joined(" ")}); }

  void ExpectTheSameRun(const RunResult& run, const RunResult& expected) {
    EXPECT_EQ(run.exit_status, expected.exit_status) << run.errors;
    EXPECT_EQ(run.errors, expected.errors);
    ASSERT_EQ(run.snapshots.size(), std::size(kTokens) - 2);
    ASSERT_EQ(run.snapshots.size(), expected.snapshots.size());
    for (std::size_t i = 0; i < run.snapshots.size(); ++i) {
      EXPECT_EQ(run.snapshots[i].text, expected.snapshots[i].text) << "snapshot " << i + 1;
      EXPECT_EQ(run.snapshots[i].screen.pixels, expected.snapshots[i].screen.pixels) << "snapshot " << i + 1;
    }
  }

  TempDir data_;
  TempDir scripts_;
};

TEST_F(ScriptFileTest, CrLfLinesRunAsTheScriptOnTheCommandLine) {
  const RunResult run = RunFpdemo({.data_dir = data_.path(), .keys_file = scripts_.Write("keys.txt", Joined("\r\n"))});
  ExpectTheSameRun(run, RunFromCommandLine());
}

// Linux takes at most 128 KiB in one argument; this script has 400 KiB of
// holds that end at once.
TEST_F(ScriptFileTest, ScriptOfAnyLengthIsReadWhole) {
  std::string filler;
  for (int i = 0; i < 10'000; ++i) filler += "poll:0\tdelay:0\r\n";
  const std::string script = Joined(" ", filler);
  ASSERT_GT(script.size(), 400'000u);
  const RunResult run = RunFpdemo({.data_dir = data_.path(), .keys_file = scripts_.Write("long.txt", script)});
  ExpectTheSameRun(run, RunFromCommandLine());
}

TEST_F(ScriptFileTest, DashReadsTheScriptFromStandardInput) {
  const RunResult run = RunFpdemo({.data_dir = data_.path(),
                                   .keys_file = "-",
                                   .standard_input = scripts_.Write("keys.txt", Joined("\n"))});
  ExpectTheSameRun(run, RunFromCommandLine());
}

TEST_F(ScriptFileTest, UnknownTokenIsQuotedWithItsInvisibleCharactersEscaped) {
  const RunResult run =
      RunFpdemo({.data_dir = data_.path(), .keys_file = scripts_.Write("keys.txt", "E\r\nEnter\x1B\r\n")});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.errors, "fpdemo: unknown key script token 'Enter\\x1B'\n");
  EXPECT_TRUE(run.snapshots.empty());
}

TEST_F(ScriptFileTest, FileThatCannotBeReadEndsWithStatus2) {
  const std::filesystem::path missing = scripts_.path() / "missing.txt";
  const RunResult run = RunFpdemo({.data_dir = data_.path(), .keys_file = missing});
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.errors, "fpdemo: cannot read the key script file " + missing.string() + ": No such file or directory\n");
}

class EndlessHold : public testing::TestWithParam<const char*> {};

// The largest amount the refusal names is taken, and --help names it too.
TEST_P(EndlessHold, IsRefusedNamingTheLargestAmount) {
  const std::string token = std::string(GetParam()) + "18446744073709551615";
  const RunResult refused = RunFpdemo({.keys = "E " + token + " Enter"});
  EXPECT_EQ(refused.exit_status, 2);
  const std::string prefix = "fpdemo: the hold '" + token + "' is too long: " + GetParam() + " takes at most ";
  ASSERT_TRUE(refused.errors.starts_with(prefix)) << refused.errors;
  ASSERT_TRUE(refused.errors.ends_with("\n")) << refused.errors;
  const std::string largest = refused.errors.substr(prefix.size(), refused.errors.size() - prefix.size() - 1);
  ASSERT_FALSE(largest.empty());

  const RunResult taken = RunFpdemo({.keys = "E " + std::string(GetParam()) + largest});
  EXPECT_EQ(taken.exit_status, 3) << taken.errors;
  EXPECT_NE(fpdemo_test::RunFpdemoCommand("--help").output.find(largest), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Holds, EndlessHold, testing::Values("poll:", "delay:", "page:"));

}  // namespace
