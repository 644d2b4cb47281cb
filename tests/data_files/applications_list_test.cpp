/*
 * Checks the applications list as raw bytes and then line by line, so that it displays uncut in
 * its window and is long enough to need paging.
 */
#include <gtest/gtest.h>

#include "cp437_text.h"
#include "data_reader.h"

namespace data_files {
namespace {

// The list window is the screen width less its frame; it shows 16 rows.
constexpr std::size_t kListColumns = 78;
constexpr std::size_t kListRows = 16;

TEST(ApplicationsList, IsCp437TextWithEveryLineEndedByCrLf) {
  const auto text = ReadDataFile("APPLLST.TXT");
  ASSERT_TRUE(text.has_value());
  const auto problems = FileProblems(*text);
  // The streamed message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(ApplicationsList, LinesFitTheWindowAndFillSeveralPages) {
  const auto text = ReadDataFile("APPLLST.TXT");
  ASSERT_TRUE(text.has_value());
  const auto lines = SplitLines(*text);
  EXPECT_GE(lines.size(), 60u);
  EXPECT_GT(lines.size(), 3 * kListRows);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].size(), kListColumns) << "line " << i + 1;
  }
}

}  // namespace
}  // namespace data_files
