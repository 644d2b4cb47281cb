#include "frame/language_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/load_result.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"
#include "support/fixture_files.h"

namespace frame {
namespace {

using fpdemo_test::LanguageFields;
using fpdemo_test::TestMessages;
using fpdemo_test::TildeFile;

// The name stands for the file being opened and has to equal the first field exactly, including
// case.
int16_t Parse(const std::string& text, std::string_view name = "ENGLISH.TXT") {
  TokenCursor cursor = StartTokens(text.data(), text.size());
  return ParseLanguageText(name, cursor);
}

class LanguageFileTest : public testing::Test {
 protected:
  void SetUp() override { pc::ResetMachine(pc::MachineSettings{}, nullptr); }
};

// The accepted file from which With and Truncated make their variants, so a rejected case differs
// from it in one place.
const std::vector<std::string> kValid = LanguageFields("ENGLISH.TXT", TestMessages());

// Field index of the number of message n, and of its text.
std::size_t NumberField(int n) { return 3 + 2 * static_cast<std::size_t>(n - 1); }
// Fields 0 to 2 are the header, so message 1 has its number in field 3 and its text in field 4,
// and message 92 has fields 185 and 186.
std::size_t TextField(int n) { return NumberField(n) + 1; }

TEST_F(LanguageFileTest, FillsAll92SlotsInOrder) {
  std::vector<std::string> messages;
  // Each text differs, so a message stored in the wrong slot would be noticed.
  for (int n = 1; n <= kMessageCount; ++n) messages.push_back("text of " + std::to_string(n));
  ASSERT_EQ(Parse(fpdemo_test::LanguageFile("ENGLISH.TXT", messages)), kLoaded);
  for (int n = 1; n <= kMessageCount; ++n) EXPECT_EQ(Message(n), "text of " + std::to_string(n));
}

TEST_F(LanguageFileTest, MessageKeepsItsLineEnds) {
  std::vector<std::string> messages = TestMessages();
  // The vector counts from 0 and Message from 1, so index 28 is message 29.
  messages[28] = "first line\r\nsecond line";
  ASSERT_EQ(Parse(fpdemo_test::LanguageFile("ENGLISH.TXT", messages)), kLoaded);
  EXPECT_STREQ(Message(29), "first line\r\nsecond line");
}

// Numbers are compared by value, not as text.
TEST_F(LanguageFileTest, NumbersWithLeadingBlanksAndZerosAreAccepted) {
  std::vector<std::string> fields = kValid;
  fields[NumberField(1)] = "01";
  fields[NumberField(7)] = " 7";
  EXPECT_EQ(Parse(TildeFile(fields)), kLoaded);
}

// A number outside 1 to 92 gives an empty string, not a null pointer, so callers can print the
// result directly.
TEST_F(LanguageFileTest, MessagesOutsideTheTableAreEmpty) {
  EXPECT_STREQ(Message(0), "");
  EXPECT_STREQ(Message(93), "");
}

struct LanguageCase {
  const char* name;
  std::vector<std::string> fields;
  int16_t result;
};

// An index past the last field throws instead of quietly leaving the file valid.
std::vector<std::string> With(std::size_t index, std::string value) {
  std::vector<std::string> fields = kValid;
  fields.at(index) = std::move(value);
  return fields;
}

// Keeps fields 0 to count - 1, so Truncated(TextField(92)) still has the number 92 but not its
// text.
std::vector<std::string> Truncated(std::size_t count) {
  return std::vector<std::string>(kValid.begin(), kValid.begin() + static_cast<std::ptrdiff_t>(count));
}

class LanguageCaseTest : public LanguageFileTest, public testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageCaseTest, GivesTheResultOfItsFirstFailedCheck) {
  EXPECT_EQ(Parse(TildeFile(GetParam().fields)), GetParam().result);
}

// The count must be exactly 92 and the numbers must run 1, 2, 3 without gaps or repeats. Reading
// stops after text 92, so anything behind it is accepted.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageCaseTest,
    testing::Values(LanguageCase{"Valid", kValid, kLoaded},
                    LanguageCase{"NameInAnotherCase", With(0, "English.txt"), kNotValid},
                    LanguageCase{"NameOfAnotherFile", With(0, "DEUTSCH.TXT"), kNotValid},
                    LanguageCase{"VersionOfTheStartupFile", With(1, "v0.1"), kNotValid},
                    LanguageCase{"Count91", With(2, "91"), kNotValid},
                    LanguageCase{"Count93", With(2, "93"), kNotValid},
                    LanguageCase{"NumberGap", With(NumberField(3), "4"), kNotValid},
                    LanguageCase{"NumberRepeated", With(NumberField(3), "2"), kNotValid},
                    LanguageCase{"LastNumberWrong", With(NumberField(92), "93"), kNotValid},
                    LanguageCase{"EndsBeforeText92", Truncated(TextField(92)), kNotValid},
                    LanguageCase{"EndsBeforeNumber92", Truncated(NumberField(92)), kNotValid},
                    LanguageCase{"EndsAfterHeader", Truncated(3), kNotValid},
                    LanguageCase{"ExtraFieldsIgnored", [] {
                                   std::vector<std::string> fields = kValid;
                                   fields.insert(fields.end(), {"93", "ignored"});
                                   return fields;
                                 }(), kLoaded}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// Each slot holds its copy, so the heap has to hold a new text beside the old.
TEST_F(LanguageFileTest, NoMemoryForAText) {
  ASSERT_EQ(Parse(TildeFile(kValid)), kLoaded);
  pc::ResetMachine({.heap_limit = static_cast<int64_t>(runtime::FarHeapBytesInUse()) + 50}, nullptr);
  EXPECT_EQ(Parse(TildeFile(kValid)), kLoaded);
  std::vector<std::string> messages = TestMessages();
  messages[40] = std::string(60, 'x');
  EXPECT_EQ(Parse(fpdemo_test::LanguageFile("ENGLISH.TXT", messages)), kNoMemory);
  EXPECT_STREQ(Message(40), "Message 40") << "slots before the failure keep their texts";
}

}  // namespace
}  // namespace frame
