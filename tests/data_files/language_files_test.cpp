/*
 * Checks each language file at three levels: its raw bytes, its header and numbered fields, and
 * finally its messages against those of the other languages. The files come from the start-up
 * list, so a newly listed language is covered without a change here.
 */
#include <gtest/gtest.h>

#include <string>

#include "cp437_text.h"
#include "data_reader.h"

namespace data_files {
namespace {

TEST(LanguageFiles, AreCp437TextWithCrLfLineEnds) {
  for (const LanguageFile& language : ReadLanguageFiles()) {
    const auto text = ReadDataFile(language.fileName);
    ASSERT_TRUE(text.has_value()) << language.fileName;
    const auto problems = FileProblems(*text);
    EXPECT_TRUE(problems.empty()) << language.fileName << ": " << problems.front();
  }
}

TEST(LanguageFiles, HeaderNamesTheFileAsListedVersionAndCount) {
  for (const LanguageFile& language : ReadLanguageFiles()) {
    SCOPED_TRACE(language.fileName);
    ASSERT_TRUE(language.error.empty()) << language.error;
    // Stops the test before the three header fields are indexed.
    ASSERT_GE(language.fields.size(), 3u);
    EXPECT_EQ(language.fields[0], language.fileName);
    EXPECT_EQ(language.fields[1], "v0.12");
    EXPECT_EQ(language.fields[2], std::to_string(kMessageCount));
  }
}

TEST(LanguageFiles, HoldEveryMessageOnceInOrder) {
  for (const LanguageFile& language : ReadLanguageFiles()) {
    SCOPED_TRACE(language.fileName);
    ASSERT_TRUE(language.error.empty()) << language.error;
    ASSERT_EQ(language.fields.size(), 3u + 2u * kMessageCount) << "nothing may follow message 92";
    for (int n = 1; n <= kMessageCount; ++n) {
      // Number fields sit at odd indices from 3 and their texts right after: message 1 uses 3 and
      // 4, message 92 uses 185 and 186.
      EXPECT_EQ(language.fields[1 + 2 * n], std::to_string(n));
      EXPECT_FALSE(language.fields[2 + 2 * n].empty()) << "message " << n;
    }
  }
}

TEST(LanguageFiles, TranslateEveryMessage) {
  // A message left in another language's wording is a forgotten translation;
  // short texts such as punctuation may legitimately be shared.
  const auto languages = ReadLanguageFiles();
  for (std::size_t a = 0; a < languages.size(); ++a) {
    // Starting b after a compares each pair of languages once and no file with itself.
    for (std::size_t b = a + 1; b < languages.size(); ++b) {
      // Equal sizes make index n valid in both lists.
      ASSERT_EQ(languages[a].messages.size(), languages[b].messages.size());
      for (std::size_t n = 1; n < languages[a].messages.size(); ++n) {
        const std::string& text = languages[a].messages[n];
        // Texts of up to 12 characters may be identical; from 13 on, an exact match fails.
        if (text.size() > 12) {
          EXPECT_NE(text, languages[b].messages[n])
              << languages[a].fileName << " and " << languages[b].fileName << " message " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace data_files
