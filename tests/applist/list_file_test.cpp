#include "applist/list_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "frame/load_result.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"

namespace applist {
namespace {

class SplitLinesTest : public testing::Test {
 protected:
  void SetUp() override { pc::ResetMachine(pc::MachineSettings{}, nullptr); }
  void TearDown() override { ReleaseApplicationsList(); }

  // The text as LoadApplicationsList leaves it: one block exactly as long.
  void Load(const std::string& text) {
    ListText.data = static_cast<char*>(runtime::FarAllocZeroed(text.size()));
    ASSERT_NE(ListText.data, nullptr);
    std::memcpy(ListText.data, text.data(), text.size());
    ListText.length = text.size();
  }

  std::vector<std::string> Lines() const { return {LineTable, LineTable + LineCount}; }
};

struct SplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class SplitCaseTest : public SplitLinesTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(SplitCaseTest, CutsLinesAtCarriageReturns) {
  Load(GetParam().text);
  ASSERT_EQ(SplitLines(), frame::kLoaded);
  EXPECT_EQ(Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitCaseTest,
    testing::Values(SplitCase{"CrLfLines", "one\r\ntwo\r\n", {"one", "two"}},
                    SplitCase{"ByteAfterCarriageReturnIsDropped", "one\rXtwo\r\n", {"one", "two"}},
                    SplitCase{"LastLineWithoutCarriageReturnIsNoLine", "one\r\ntwo", {"one"}},
                    SplitCase{"CarriageReturnAsLastByte", "one\r", {"one"}},
                    SplitCase{"EmptyLines", "\r\n\r\n", {"", ""}},
                    SplitCase{"CarriageReturnAfterCarriageReturnIsDropped", "a\r\r\nb\r\n", {"a", "\nb"}},
                    SplitCase{"ZeroByteEndsTheLineText", std::string("a") + '\0' + "b\r\nc\r\n", {"a", "c"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(SplitLinesTest, LineFeedsAloneMakeNoLine) {
  Load("one\ntwo\n");
  EXPECT_EQ(SplitLines(), frame::kNoMemory);
}

TEST_F(SplitLinesTest, NoMemoryForTheLineTable) {
  Load("one\r\ntwo\r\n");
  pc::MachineSettings settings;
  settings.heap_limit = static_cast<int64_t>(runtime::FarHeapBytesInUse() + sizeof(const char*));
  pc::ResetMachine(settings, nullptr);
  EXPECT_EQ(SplitLines(), frame::kNoMemory);
}

}  // namespace
}  // namespace applist
