/*
 * Checks the start-up file from its raw bytes through its header to each language entry, which
 * needs a usable key, a description that fits its row and an existing file.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cp437_text.h"
#include "data_reader.h"

namespace data_files {
namespace {

// Descriptions are written from column 29 of an 80-column row.
constexpr std::size_t kDescriptionRoom = 80 - 28;
constexpr std::size_t kLongestFileName = 12;

TEST(StartupFile, IsCp437TextWithCrLfLineEnds) {
  const auto text = ReadDataFile("QEXSTART.TXT");
  ASSERT_TRUE(text.has_value());
  const auto problems = FileProblems(*text);
  EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(StartupFile, HeaderNamesTheFileVersionAndCount) {
  const StartupFile file = ReadStartupFile();
  ASSERT_TRUE(file.error.empty()) << file.error;
  EXPECT_EQ(file.name, "QEXSTART.TXT");
  EXPECT_EQ(file.version, "v0.1");
  // The count is compared as text, so "2" matches two entries but "02" does not.
  EXPECT_EQ(file.count, std::to_string(file.entries.size()));
  EXPECT_GE(file.entries.size(), 2u);
}

TEST(StartupFile, EveryEntryCanBeChosenAndLoaded) {
  const StartupFile file = ReadStartupFile();
  ASSERT_TRUE(file.error.empty()) << file.error;
  std::set<std::string> keys;
  for (const StartupEntry& entry : file.entries) {
    SCOPED_TRACE(entry.fileName);
    // Must stop the test here, since the next step reads the key's first character.
    ASSERT_EQ(entry.key.size(), 1u);
    const auto key = static_cast<unsigned char>(entry.key[0]);
    // Keys above 127 are stored negative and never match a key press.
    EXPECT_TRUE(key > ' ' && key < 0x7F) << "key " << static_cast<int>(key);
    // insert reports false in second when the key is already in the set. Upper and lower case
    // count as different keys, here and in the description search below.
    EXPECT_TRUE(keys.insert(entry.key).second) << "key " << entry.key << " listed twice";
    EXPECT_NE(entry.description.find(entry.key), std::string::npos)
        << "the description does not name its key";
    EXPECT_LE(entry.description.size(), kDescriptionRoom);
    EXPECT_LE(entry.fileName.size(), kLongestFileName);
    EXPECT_TRUE(DataFileExists(entry.fileName)) << "not in data/ under this exact name";
  }
}

}  // namespace
}  // namespace data_files
