#include "applist/list_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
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
    // There is no room for a terminating zero, so SplitLines has only ListText.length to tell it
    // where the text ends.
    ListText.data = static_cast<char*>(runtime::FarAllocZeroed(text.size()));
    ASSERT_NE(ListText.data, nullptr);
    std::memcpy(ListText.data, text.data(), text.size());
    ListText.length = text.size();
  }

  // Each pointer is read up to its first zero byte, so an embedded zero shortens the string seen
  // here.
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

// In "a\r\r\nb\r\n" the first carriage return ends "a" and the second is the byte dropped after
// it, so the next line starts at the line feed and reads "\nb".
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

// A text with no carriage return has no lines, which is reported with the same result as a failed
// allocation.
TEST_F(SplitLinesTest, LineFeedsAloneMakeNoLine) {
  Load("one\ntwo\n");
  EXPECT_EQ(SplitLines(), frame::kNoMemory);
}

TEST_F(SplitLinesTest, NoMemoryForTheLineTable) {
  Load("one\r\ntwo\r\n");
  pc::ResetMachine({.heap_limit = static_cast<int64_t>(runtime::FarHeapBytesInUse() + sizeof(const char*))}, nullptr);
  EXPECT_EQ(SplitLines(), frame::kNoMemory);
}

// Random bytes heavy in carriage returns: every line lies in the text and
// ends inside it.
TEST_F(SplitLinesTest, LinesOfRandomTextStayInsideIt) {
  // The fixed seed makes a failing run repeatable.
  std::mt19937 random(7);
  for (int run = 0; run < 2000; ++run) {
    std::string text(1 + random() % 64, '\0');
    for (char& c : text) c = random() % 3 == 0 ? '\r' : static_cast<char>(random());
    Load(text);
    if (SplitLines() == frame::kLoaded) {
      const char* end = ListText.data + ListText.length;
      for (int k = 0; k < LineCount; ++k) {
        ASSERT_GE(LineTable[k], ListText.data);
        ASSERT_LT(LineTable[k], end);
        ASSERT_NE(std::memchr(LineTable[k], 0, static_cast<std::size_t>(end - LineTable[k])), nullptr);
      }
    }
    // The next Load overwrites ListText.data, so the block must be released first.
    ReleaseApplicationsList();
  }
}

}  // namespace
}  // namespace applist
