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

// A command line that must be refused. The arguments are written as on a command line, with '' for
// an empty value, and the reason is the message without its "fpdemo: " prefix and "(see --help)"
// ending.
struct RefusedCase {
  const char* name;
  std::string arguments;
  std::string reason;
};

class RefusedOptions : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedOptions, EndWithStatus2AndTheReason) {
  // The time limit is there for a run that starts instead of being refused.
  const CommandResult result = RunFpdemoCommand(GetParam().arguments + " --timeout 20");
  EXPECT_EQ(result.exit_status, 2) << result.output;
  // The whole output is compared, so a second message or any output before the refusal fails the
  // test too.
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
                    RefusedCase{"EmptySnapDir", "--headless --snap-dir ''", "--snap-dir needs a directory"},
                    RefusedCase{"KeysFileWithoutHeadless", "--keys-file keys.txt", "--keys-file goes with --headless"},
                    RefusedCase{"KeysFileWithBench", "--bench --keys-file -", "--keys-file cannot go with --bench"},
                    RefusedCase{"KeysAndKeysFile", "--headless --keys E --keys-file -",
                                "--keys and --keys-file cannot go together"},
                    RefusedCase{"EmptyKeysFile", "--headless --keys-file ''", "--keys-file needs a file, or -"},
                    RefusedCase{"NegativeTimeout", "--headless --timeout -1", "--timeout needs a number"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

struct TooLargeCase {
  const char* name;
  std::string option;
  std::string arguments;  // what else a run with the largest value takes
  int status;             // of that run
};

class TooLargeNumber : public testing::TestWithParam<TooLargeCase> {};

// Past the type's range by one and by many digits; the largest value the
// refusal names is taken.
TEST_P(TooLargeNumber, IsRefusedNamingTheLargestValue) {
  const TooLargeCase& number = GetParam();
  const std::string prefix = "fpdemo: " + number.option + " is too large: at most ";
  std::string largest;
  for (const char* value : {"18446744073709551616", "99999999999999999999999999"}) {
    const CommandResult result = RunFpdemoCommand(number.arguments + " " + number.option + " " + value);
    EXPECT_EQ(result.exit_status, 2) << result.output;
    ASSERT_TRUE(result.output.starts_with(prefix)) << result.output;
    largest = result.output.substr(prefix.size(), result.output.find(' ', prefix.size()) - prefix.size());
  }
  const uint64_t one_more = std::stoull(largest) + 1;
  EXPECT_EQ(RunFpdemoCommand(number.arguments + " " + number.option + " " + std::to_string(one_more)).output,
            prefix + largest + " (see --help)\n");
  const CommandResult taken =
      RunFpdemoCommand(number.arguments + " " + number.option + " " + largest, {.standard_output = "/dev/null"});
  EXPECT_EQ(taken.exit_status, number.status) << taken.output;
}

INSTANTIATE_TEST_SUITE_P(
    Options, TooLargeNumber,
    testing::Values(TooLargeCase{"Timeout", "--timeout", "--headless --frozen-clock --keys E", 3},
                    TooLargeCase{"FreeMemory", "--free-memory", "--headless --frozen-clock --keys E", 3},
                    TooLargeCase{"HeapLimit", "--heap-limit", "--headless --frozen-clock --keys E", 3},
                    // A period machine's times are measured once, whatever the repeat.
                    TooLargeCase{"BenchRepeat", "--bench-repeat", "--bench --machine at --timeout 60", 0}),
    [](const testing::TestParamInfo<TooLargeCase>& info) { return std::string(info.param.name); });

// A run whose standard output cannot be written.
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
  EXPECT_EQ(result.output,
            "fpdemo: cannot write the snapshot " + (blocker / "snaps" / "001.png").string() + ": Not a directory\n");
}

// The expected status is 128 plus the signal number: SIGINT is 2 and gives 130, SIGTERM is 15 and
// gives 143.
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
  // execv needs a null-terminated array of mutable pointers. They point into the strings of args,
  // which must stay unchanged until the child has called execv.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit if it cannot start the program, so it neither flushes output
  // buffers copied from the parent nor carries on with the tests. Statuses 126 and 127 differ from
  // those expected, so a failed start cannot pass.
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Waiting for the snapshot ensures that the signal meets a running script and not a program
  // still starting up. After 30 seconds the loop gives up and the signal is sent anyway, so the
  // child is not left running without one.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(work.path() / "snaps" / "001.txt") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(child, GetParam().signal_number);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A shell reports 130 both for a program killed by SIGINT and for one that exits with 130.
  // WIFEXITED tells them apart: the program has to handle the signal and exit by itself.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), GetParam().exit_status);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal,
                         testing::Values(SignalCase{"Interrupt", SIGINT, 130}, SignalCase{"Terminate", SIGTERM, 143}),
                         [](const testing::TestParamInfo<SignalCase>& info) { return std::string(info.param.name); });

}  // namespace
