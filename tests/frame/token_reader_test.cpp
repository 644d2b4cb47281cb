/*
 * Checks how text is split into fields between tildes, how the two header fields are verified and
 * how a field is read as a number. Every test makes a cursor with StartTokens and calls
 * ReadHeader, which on success leaves the cursor on the first field after the version. From there
 * NextField steps on until cursor.field is empty, and FieldNumber reads the current field. The
 * cursor works on the caller's text, so each test keeps that string in a named variable or
 * parameter.
 */
#include "frame/token_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame {
namespace {

// The fields after a header "~N~\r\n~V~\r\n" of `text`.
std::vector<std::string> FieldsAfterHeader(const std::string& rest) {
  const std::string text = "~N~\r\n~V~\r\n" + rest;
  TokenCursor cursor = StartTokens(text.data(), text.size());
  EXPECT_TRUE(ReadHeader("N", "V", cursor));
  std::vector<std::string> fields;
  // The fields are copied into strings because `text` ends with this function. An empty
  // cursor.field marks the end, so a header with nothing after it gives an empty list.
  for (; cursor.field; NextField(cursor)) fields.emplace_back(*cursor.field);
  return fields;
}

struct FieldCase {
  const char* name;
  std::string rest;
  std::vector<std::string> fields;
};

class FieldSplitTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldSplitTest, SplitsFieldsAndSkipsSeparators) { EXPECT_EQ(FieldsAfterHeader(GetParam().rest), GetParam().fields); }

// In the back-to-back case the double tilde closes `a` and opens nothing: `b` is skipped as
// separator text and the line end after it becomes the next field. Every later field is then
// shifted in the same way, which gives three line ends. The zero byte is appended as a character
// because a string built from a literal would stop there.
INSTANTIATE_TEST_SUITE_P(
    Texts, FieldSplitTest,
    testing::Values(FieldCase{"OneFieldPerLine", "~a~\r\n~b~\r\n~c~\r\n", {"a", "b", "c"}},
                    FieldCase{"SeparatorsMayHoldComments", "~a~ a comment \r\n~b~\r\n", {"a", "b"}},
                    FieldCase{"BackToBackFieldsLoseTheSecond", "~a~~b~\r\n~c~\r\n~d~\r\n", {"a", "\r\n", "\r\n", "\r\n"}},
                    FieldCase{"RunOfTildesIsOneBoundary", "~a~~~~\r\n~~b~\r\n", {"a", "b"}},
                    FieldCase{"LastFieldWithoutClosingTilde", "~a~\r\n~b", {"a", "b"}},
                    FieldCase{"TextEndsAtZeroByte", std::string("~a~\r\n~b") + '\0' + "c~\r\n~d~", {"a", "b"}},
                    FieldCase{"NothingAfterHeader", "", {}},
                    FieldCase{"FieldsKeepLineEndsInside", "~one\r\ntwo~\r\n", {"one\r\ntwo"}}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

struct HeaderCase {
  const char* name;
  std::string text;
  bool accepted;
};

class HeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderTest, ChecksTildeNameAndVersion) {
  const std::string& text = GetParam().text;
  TokenCursor cursor = StartTokens(text.data(), text.size());
  EXPECT_EQ(ReadHeader("NAME.TXT", "v0.1", cursor), GetParam().accepted);
}

// Two leading tildes pass because a run of them is one boundary. Name and version must match
// exactly, including case, so v0.10 is not taken for v0.1.
INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderTest,
    testing::Values(HeaderCase{"Exact", "~NAME.TXT~\r\n~v0.1~\r\n~1~", true},
                    HeaderCase{"LeadingTildes", "~~NAME.TXT~\r\n~v0.1~", true},
                    HeaderCase{"BlankFirst", " ~NAME.TXT~\r\n~v0.1~", false},
                    HeaderCase{"LineEndFirst", "\r\n~NAME.TXT~\r\n~v0.1~", false},
                    HeaderCase{"ByteOrderMark", "\xEF\xBB\xBF~NAME.TXT~\r\n~v0.1~", false},
                    HeaderCase{"NameInLowerCase", "~name.txt~\r\n~v0.1~", false},
                    HeaderCase{"VersionWithTrailingZero", "~NAME.TXT~\r\n~v0.10~", false},
                    HeaderCase{"CapitalV", "~NAME.TXT~\r\n~V0.1~", false},
                    HeaderCase{"NoVersion", "~NAME.TXT~\r\n", false},
                    HeaderCase{"OnlyTilde", "~", false},
                    HeaderCase{"Empty", "", false}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.name); });

struct NumberCase {
  const char* field;
  int16_t value;
};

class FieldNumberTest : public testing::TestWithParam<NumberCase> {};

// Leading white space and one sign are accepted, and reading stops at the first character that is
// not a digit; "- 5" gives 0 because a blank follows the sign.
TEST_P(FieldNumberTest, ReadsLikeTheRunTimesAtoi) {
  const std::string text = "~N~\r\n~V~\r\n~" + std::string(GetParam().field) + "~\r\n";
  TokenCursor cursor = StartTokens(text.data(), text.size());
  ASSERT_TRUE(ReadHeader("N", "V", cursor));
  EXPECT_EQ(FieldNumber(cursor), GetParam().value);
}

// Values wrap to 16 bits: 65537 - 65536 = 1, and 32768 - 65536 = -32768. A large number can
// therefore come out small or negative, and callers have to check the range of the result.
INSTANTIATE_TEST_SUITE_P(Numbers, FieldNumberTest,
                         testing::Values(NumberCase{"7", 7}, NumberCase{" 7", 7}, NumberCase{"01", 1},
                                         NumberCase{"\t\r\n 42", 42}, NumberCase{"-3", -3}, NumberCase{"+5", 5},
                                         NumberCase{"12abc", 12}, NumberCase{"abc", 0}, NumberCase{"- 5", 0},
                                         NumberCase{"92 messages", 92}, NumberCase{"65537", 1},
                                         NumberCase{"32768", -32768}));

TEST(FieldNumberTest, NoFieldReadsZero) {
  const std::string text = "~N~\r\n~V~\r\n";
  TokenCursor cursor = StartTokens(text.data(), text.size());
  ASSERT_TRUE(ReadHeader("N", "V", cursor));
  // Makes sure that the text really ends after the version. A missing number then reads as 0, just
  // like a field without digits, so a caller cannot tell the two apart by the value.
  ASSERT_FALSE(cursor.field);
  EXPECT_EQ(FieldNumber(cursor), 0);
}

}  // namespace
}  // namespace frame
