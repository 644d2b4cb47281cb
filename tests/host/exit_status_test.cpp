// Exit statuses scripts can rely on: options that cannot go together, output
// that cannot be written, and the termination signals.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/fpdemo_command.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::CommandResult;
using fpdemo_test::RunFpdemoCommand;
using fpdemo_test::TempDir;

struct RefusedCase {
  const char* name;
  std::string arguments;
  std::string reason;
};

class RefusedOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, EndWithStatus2AndTheReason) {
  const CommandResult result = RunFpdemoCommand(GetParam().arguments + " --timeout 20");
  EXPECT_EQ(result.exit_status, 2) << result.output;
  EXPECT_EQ(result.output, "fpdemo: " + GetParam().reason + " (see --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, RefusedOptions,
    testing::Values(RefusedCase{"KeysWithoutHeadless", "--keys E", "--keys goes with --headless"},
                    RefusedCase{"SnapDirWithoutHeadless", "--snap-dir /tmp", "--snap-dir goes with --headless"},
                    RefusedCase{"DumpAttributesWithoutHeadless", "--dump-attributes",
                                "--dump-attributes goes with --headless"},
                    RefusedCase{"KeysWithBench", "--bench --keys E", "--keys cannot go with --bench"},
                    RefusedCase{"KeysWithHeadlessBench", "--bench --headless --keys E",
                                "--keys cannot go with --bench"},
                    RefusedCase{"SnapDirWithCosts", "--costs --snap-dir /tmp", "--snap-dir cannot go with --costs"},
                    RefusedCase{"EmptyData", "--headless --data ''", "--data needs a directory"},
                    RefusedCase{"EmptySnapDir", "--headless --snap-dir ''", "--snap-dir needs a directory"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct OutputCase {
  const char* name;
  std::string arguments;
  std::string what;  // named in the message
};

const OutputCase kOutputCases[] = {
    {"BenchJson", "--bench --json", "the --bench table"},
    {"BenchTable", "--bench --no-fpu --bench-repeat 1", "the --bench table"},
    {"Costs", "--costs", "the --costs table"},
    {"LastTextScreen", "--headless --frozen-clock --keys E", "the last text screen"},
    {"Help", "--help", "the help"}};

std::string OutputCaseName(const testing::TestParamInfo<OutputCase>& info) { return info.param.name; }

void ExpectStatus5NamingWhatWasLost(const CommandResult& result, const OutputCase& output, const std::string& reason) {
  EXPECT_EQ(result.exit_status, 5) << result.output;
  EXPECT_NE(result.output.find("fpdemo: cannot write " + output.what + " to standard output: " + reason + "\n"),
            std::string::npos)
      << result.output;
}

class FullStandardOutput : public testing::TestWithParam<OutputCase> {};

TEST_P(FullStandardOutput, EndsWithStatus5NamingWhatWasLost) {
  const CommandResult result = RunFpdemoCommand(GetParam().arguments, {.standard_output = "/dev/full"});
  ExpectStatus5NamingWhatWasLost(result, GetParam(), "No space left on device");
}

INSTANTIATE_TEST_SUITE_P(Writes, FullStandardOutput, testing::ValuesIn(kOutputCases), OutputCaseName);

class ReaderGone : public testing::TestWithParam<OutputCase> {};

// As `fpdemo ... | true` once true has ended: no silent death by SIGPIPE.
TEST_P(ReaderGone, EndsWithStatus5NamingWhatWasLost) {
  const CommandResult result = RunFpdemoCommand(GetParam().arguments, {.reader_gone = true});
  ExpectStatus5NamingWhatWasLost(result, GetParam(), "Broken pipe");
}

INSTANTIATE_TEST_SUITE_P(Writes, ReaderGone, testing::ValuesIn(kOutputCases), OutputCaseName);

TEST(UnwritableSnapshot, EndsTheRunWithStatus5NamingTheFile) {
  TempDir work;
  const std::filesystem::path blocker = work.Write("file", "a file where the snap directory would be");
  const CommandResult result = RunFpdemoCommand(
      "--headless --frozen-clock --keys 'E snap Enter' --snap-dir '" + (blocker / "snaps").string() + "'",
      {.standard_output = "/dev/null"});
  EXPECT_EQ(result.exit_status, 5) << result.output;
  EXPECT_EQ(result.output, "fpdemo: cannot write the snapshot " + (blocker / "snaps" / "001.png").string() + "\n");
}

struct SignalCase {
  const char* name;
  int signal_number;
  int exit_status;
};

class TerminationSignal : public testing::TestWithParam<SignalCase> {};

// Sent once the run has written its first snapshot, while it animates with
// the rest of the script held for ever.
TEST_P(TerminationSignal, EndsAHeadlessRunAtOnceWith128PlusTheSignal) {
  TempDir work;
  const std::string snaps = (work.path() / "snaps").string();
  std::vector<std::string> args{FPDEMO_BINARY, "--headless", "--frozen-clock", "--timeout", "60", "--snap-dir", snaps,
                                "--keys", "E Space Down Down Enter 1 snap-now page:4000000000 x"};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(work.path() / "snaps" / "001.txt") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, GetParam().signal_number);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), GetParam().exit_status);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal,
                         testing::Values(SignalCase{"Interrupt", SIGINT, 130}, SignalCase{"Terminate", SIGTERM, 143}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
