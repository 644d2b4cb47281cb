// Too little memory for fpdemo is one line and status 6, never an abort:
// each command run under address-space limits rising in small steps, from
// where the loader can first map the libraries to where the run succeeds.
#include <gtest/gtest.h>

#include <string>

#include "support/fpdemo_command.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::CommandResult;

// Before main: the kernel could not map the program (SIGSEGV in exec), the
// loader could not map its libraries.
constexpr int kExecFailed = 128 + 11;
constexpr int kLoaderFailed = 127;
constexpr int kOutOfMemory = 6;
constexpr int kCoarseStepKib = 1024;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
constexpr int kFineStepKib = 128;
constexpr int kLargestLimitKib = 1 << 20;

// Run in `directory`, where snapshots go.
CommandResult RunWithin(int limit_kib, const std::string& arguments, const std::filesystem::path& directory) {
  return fpdemo_test::RunFpdemoCommand(
      arguments, {.directory = directory,
                  .standard_output = "/dev/null",
                  .wrapper = "sh -c 'ulimit -v " + std::to_string(limit_kib) + " && exec \"$0\" \"$@\"'"});
}

struct LowMemoryCase {
  const char* name;
  std::string arguments;
  int status;              // with memory enough
  bool allocates_later;    // builds something after start-up that a tighter limit refuses
};

class LowMemory : public testing::TestWithParam<LowMemoryCase> {};

TEST_P(LowMemory, EndsWithOneLineAndStatus6) {
  if (kAddressSanitizer) GTEST_SKIP() << "AddressSanitizer reserves more address space than any of these limits leaves";
  const LowMemoryCase& command = GetParam();
  const fpdemo_test::TempDir start;
  const std::string& arguments = command.arguments;
  int limit = kCoarseStepKib;
  for (int status = kExecFailed; status == kExecFailed || status == kLoaderFailed; limit += kCoarseStepKib) {
    ASSERT_LT(limit, kLargestLimitKib) << "fpdemo never started";
    status = RunWithin(limit, arguments, start.path()).exit_status;
  }
  // Back into the loader's failures, and up in fine steps to a run that succeeds.
  int out_of_memory = 0;
  for (limit -= 2 * kCoarseStepKib;; limit += kFineStepKib) {
    SCOPED_TRACE("ulimit -v " + std::to_string(limit));
    ASSERT_LT(limit, kLargestLimitKib);
    const CommandResult run = RunWithin(limit, arguments, start.path());
    if (run.exit_status == command.status) break;
    if (run.exit_status == kLoaderFailed) continue;
    ASSERT_EQ(run.exit_status, kOutOfMemory) << run.output;
    EXPECT_TRUE(run.output.ends_with("fpdemo: out of memory\n")) << run.output;
    EXPECT_EQ(run.output.find("fpdemo: out of memory"), run.output.rfind("fpdemo: out of memory")) << run.output;
    ++out_of_memory;
  }
  if (command.allocates_later) {
    EXPECT_GT(out_of_memory, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LowMemory,
    testing::Values(LowMemoryCase{"Help", "--help", 0, false}, LowMemoryCase{"Costs", "--costs", 0, true},
                    LowMemoryCase{"Snapshots",
                                  "--headless --frozen-clock --machine today --keys 'E snap x snap Enter snap'", 3,
                                  true},
                    LowMemoryCase{"Bench", "--bench --machine at", 0, true}),
    [](const testing::TestParamInfo<LowMemoryCase>& info) { return std::string(info.param.name); });

}  // namespace
