// The reader and the wrap counters judge the data files, so they must reject
// what the program would misread or show cut.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "cp437_text.h"
#include "data_reader.h"
#include "text_wrap.h"

namespace data_files {
namespace {

TEST(TildeReader, ReadsFieldsOnLinesOfTheirOwn) {
  const TildeFields frame = ReadTildeFields("~A~\r\n~two\r\nlines~\r\n~3~\r\n");
  ASSERT_TRUE(frame.error.empty()) << frame.error;
  EXPECT_EQ(frame.fields, (std::vector<std::string>{"A", "two\r\nlines", "3"}));
}

TEST(TildeReader, RejectsFramesTheProgramWouldMisread) {
  const std::string_view cases[] = {
      "A~\r\n",            // no opening tilde
      "~A~~B~\r\n",        // fields back to back: the second becomes a separator
      "~A~\n~B~\n",        // LF line ends
      "~A~\r\n~~\r\n",     // empty field
      "~A~\r\n~B",         // last field not closed
      "~A~",               // last line not ended
      "",                  // nothing at all
  };
  for (std::string_view text : cases) {
    EXPECT_FALSE(ReadTildeFields(text).error.empty()) << testing::PrintToString(std::string(text));
  }
}

TEST(Cp437Text, AcceptsCodePage437Letters) {
  EXPECT_TRUE(FileProblems("Gr\x81\xE1" "e \x84\x94\x9A\r\n").empty());
}

TEST(Cp437Text, RejectsWhatIsNotCp437TextWithCrLf) {
  const std::string_view cases[] = {
      "Gr\xC3\xBC\xC3\x9F" "e\r\n",  // UTF-8 encoded umlaut and sharp s
      "\xEF\xBB\xBFtext\r\n",         // UTF-8 byte-order mark
      "one\ntwo\r\n",                 // bare LF
      "one\rtwo\r\n",                 // bare CR
      "tab\there\r\n",                // control character
      "no line end",                  // last line not ended
  };
  for (std::string_view text : cases) {
    EXPECT_FALSE(FileProblems(text).empty()) << testing::PrintToString(std::string(text));
  }
}

struct BlockCase {
  std::string_view text;
  int width;
  std::optional<int> lines;
};

TEST(BlockLineCount, BreaksLikeTheGraphicsTextBlock) {
  const BlockCase cases[] = {
      {"short", 10, 1},
      {"exactly ten", 11, 1},
      {"aaaa bbbb cccc", 9, 2},     // "aaaa bbbb" fills the width exactly
      {"aaaa bbbb cccc", 8, 3},
      {"one\r\ntwo", 20, 2},        // CR LF ends a line
      {"ends with\r\n", 20, 1},      // no extra line after a final CR LF
      {"abcdefghijk is long", 10, std::nullopt},  // the block stops at the long word
  };
  for (const BlockCase& c : cases) {
    EXPECT_EQ(BlockLineCount(c.text, c.width), c.lines) << c.text;
  }
}

struct WrapCase {
  std::string_view text;
  int width;
  int rows;
};

TEST(WordWrapRows, CountsRowsOfATeletypeWrite) {
  const WrapCase cases[] = {
      {"aaaa bbbb", 9, 1},
      {"aaaa bbbb", 8, 2},
      {"first\r\n\r\nthird", 40, 3},  // an empty line between paragraphs
      {"abcdefghij", 4, 3},           // a word wider than the row is cut
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WordWrapRows(c.text, c.width), c.rows) << c.text;
  }
}

}  // namespace
}  // namespace data_files
