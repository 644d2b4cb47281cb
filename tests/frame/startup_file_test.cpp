#include "frame/startup_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "frame/load_result.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"
#include "support/fixture_files.h"
#include "support/temp_dir.h"

namespace frame {
namespace {

using fpdemo_test::LanguageEntry;
using fpdemo_test::StartupFields;
using fpdemo_test::TildeFile;

const std::vector<LanguageEntry> kTwoLanguages{{"E", "ENGLISH.TXT", "E = English"},
                                               {"D", "DEUTSCH.TXT", "D = Deutsch"}};

// The cursor reads from `text` without owning it. Callers pass temporaries that are gone when they
// look at StartupTable, so the entries must not point into the parsed text.
int16_t Parse(const std::string& text) {
  TokenCursor cursor = StartTokens(text.data(), text.size());
  return ParseStartupText(cursor);
}

class StartupFileTest : public testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    held_before_ = runtime::FarHeapBytesInUse();
  }
  void TearDown() override {
    FreeStartupTable();
    EXPECT_EQ(runtime::FarHeapBytesInUse(), held_before_) << "blocks left behind";
  }
  // Room for `bytes` more than the test started with.
  void LimitHeap(int64_t bytes) {
    pc::ResetMachine({.heap_limit = static_cast<int64_t>(held_before_) + bytes}, nullptr);
  }
  std::size_t held_before_ = 0;
};

TEST_F(StartupFileTest, BuildsOneEntryPerLanguageInFileOrder) {
  ASSERT_EQ(Parse(fpdemo_test::StartupFile(kTwoLanguages)), kLoaded);
  ASSERT_EQ(LanguageCount, 2);
  EXPECT_EQ(StartupTable[0].key, 'E');
  EXPECT_STREQ(StartupTable[0].language_file, "ENGLISH.TXT");
  EXPECT_STREQ(StartupTable[0].description, "E = English");
  EXPECT_EQ(StartupTable[1].key, 'D');
  EXPECT_STREQ(StartupTable[1].language_file, "DEUTSCH.TXT");
  EXPECT_STREQ(StartupTable[1].description, "D = Deutsch");
}

struct StartupCase {
  const char* name;
  std::vector<std::string> fields;
  int16_t result;
};

// Index 0 is the file name, 1 the version and 2 the count. Three fields per language follow: 3 to
// 5 are the key, file and description of the first, and 6 is the key of the second. at() throws on
// an index past the end.
std::vector<std::string> With(std::vector<std::string> fields, std::size_t index, std::string value) {
  fields.at(index) = std::move(value);
  return fields;
}

// `count` must not exceed the number of fields, because the subtraction is unsigned.
std::vector<std::string> Without(std::vector<std::string> fields, std::size_t count) {
  fields.resize(fields.size() - count);
  return fields;
}

std::vector<std::string> Plus(std::vector<std::string> fields, std::vector<std::string> more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// Nine fields: three for the header and count, then two languages of three. It must stay below
// kTwoLanguages, since constants at namespace scope are initialised in the order they appear.
const std::vector<std::string> kValid = StartupFields(kTwoLanguages);

// `count` languages keyed A, B, C, ...
std::vector<std::string> Languages(int count) {
  std::vector<LanguageEntry> languages;
  for (int k = 0; k < count; ++k) {
    const std::string key(1, static_cast<char>('A' + k));
    languages.push_back({key, key + ".TXT", key + " = language " + key});
  }
  return StartupFields(languages);
}

class StartupCaseTest : public StartupFileTest, public testing::WithParamInterface<StartupCase> {};

TEST_P(StartupCaseTest, GivesTheResultOfItsFirstFailedCheck) {
  EXPECT_EQ(Parse(TildeFile(GetParam().fields)), GetParam().result);
}

// The pairs on either side of a limit fix it exactly: 17 languages load and 18 do not, likewise
// file names of 12 and 13 characters and descriptions of 80 and 81. A count of 6554 gives
// kNoMemory although the file is also short of entries, so the table's memory is dealt with before
// the entries are read. The bad key in field 6 belongs to the second language, so that parse fails
// with the first entry already read.
INSTANTIATE_TEST_SUITE_P(
    Files, StartupCaseTest,
    testing::Values(
        StartupCase{"Valid", kValid, kLoaded},
        StartupCase{"NameInLowerCase", With(kValid, 0, "qexstart.txt"), kNotValid},
        StartupCase{"VersionWithTrailingZero", With(kValid, 1, "v0.10"), kNotValid},
        StartupCase{"VersionWithCapitalV", With(kValid, 1, "V0.1"), kNotValid},
        StartupCase{"CountZero", With(kValid, 2, "0"), kNotValid},
        StartupCase{"CountNegative", With(kValid, 2, "-2"), kNotValid},
        StartupCase{"CountWithoutDigits", With(kValid, 2, "two"), kNotValid},
        StartupCase{"CountWithLeadingBlanksAndZeros", With(kValid, 2, " 02"), kLoaded},
        StartupCase{"CountBeyondOneBlock", With(kValid, 2, "6554"), kNoMemory},
        StartupCase{"KeyOfTwoCharacters", With(kValid, 3, "EN"), kNotValid},
        StartupCase{"KeyAbove127", With(kValid, 6, "\x84"), kNotValid},
        StartupCase{"KeyOfAControlCharacterNoKeyGives", With(kValid, 3, "\x01"), kNotValid},
        StartupCase{"KeyOfDelete", With(kValid, 3, "\x7F"), kNotValid},
        StartupCase{"KeyOfEscape", With(kValid, 3, "\x1B"), kLoaded},
        StartupCase{"KeyOfEnter", With(kValid, 3, "\r"), kLoaded},
        StartupCase{"KeyOfSpace", With(kValid, 3, " "), kLoaded},
        StartupCase{"AsManyLanguagesAsTheScreenHasRows", Languages(17), kLoaded},
        StartupCase{"MoreLanguagesThanTheScreenHasRows", Languages(18), kNotValid},
        StartupCase{"FileNameOf12", With(kValid, 4, "ABCDEFGH.TXT"), kLoaded},
        StartupCase{"FileNameOf13", With(kValid, 4, "ABCDEFGHI.TXT"), kNotValid},
        StartupCase{"DescriptionOf80", With(kValid, 5, std::string(80, 'd')), kLoaded},
        StartupCase{"DescriptionOf81", With(kValid, 5, std::string(81, 'd')), kNotValid},
        StartupCase{"EndsBeforeLastDescription", Without(kValid, 1), kNotValid},
        StartupCase{"EndsBeforeLastKey", Without(kValid, 3), kNotValid},
        StartupCase{"CountAboveEntries", With(kValid, 2, "3"), kNotValid},
        StartupCase{"ExtraTextAfterLastEntry", Plus(kValid, {"X", "MORE.TXT", "ignored"}), kLoaded},
        StartupCase{"CountBelowEntriesIgnoresTheRest", With(kValid, 2, "1"), kLoaded}),
    [](const testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

// Text between fields is skipped elsewhere, but nothing may stand before the first tilde, not even
// a blank, a line end or a byte order mark.
TEST_F(StartupFileTest, FirstByteMustBeATilde) {
  const std::string file = fpdemo_test::StartupFile(kTwoLanguages);
  EXPECT_EQ(Parse(std::string(1, ' ').append(file)), kNotValid);
  EXPECT_EQ(Parse(std::string("\r\n").append(file)), kNotValid);
  EXPECT_EQ(Parse(std::string("\xEF\xBB\xBF").append(file)), kNotValid);
}

TEST_F(StartupFileTest, BackToBackFieldsAreReadWrongly) {
  // The closing tilde of the key runs into the opening one of the file name.
  const std::string text = "~QEXSTART.TXT~\r\n~v0.1~\r\n~1~\r\n~E~~ENGLISH.TXT~\r\n~E = English~\r\n";
  // The two tildes after E count as one boundary, so ENGLISH.TXT is skipped as separator text and
  // the line end after it becomes the file name. The description goes the same way. Both strings
  // are within their length limits, so the parse still succeeds.
  ASSERT_EQ(Parse(text), kLoaded);
  EXPECT_STREQ(StartupTable[0].language_file, "\r\n");
  EXPECT_STREQ(StartupTable[0].description, "\r\n");
}

TEST_F(StartupFileTest, NoMemoryForTheTable) {
  LimitHeap(0);
  EXPECT_EQ(Parse(fpdemo_test::StartupFile(kTwoLanguages)), kNoMemory);
}

TEST_F(StartupFileTest, NoMemoryForACopyAfterTheTable) {
  // The table of two entries fits, but the 5 bytes left cannot hold "ENGLISH.TXT" or "E =
  // English", which take 12 each with the terminator. The heap check in TearDown then shows that
  // the table is released as well.
  LimitHeap(static_cast<int64_t>(2 * sizeof(StartupEntry)) + 5);
  EXPECT_EQ(Parse(fpdemo_test::StartupFile(kTwoLanguages)), kNoMemory);
}

// LoadStartupFile reads QEXSTART.TXT from the current directory.
class StartupFileLoadTest : public StartupFileTest {
 protected:
  void SetUp() override {
    StartupFileTest::SetUp();
    // getcwd returns the buffer it was given on success and null on failure, so comparing pointers
    // is the error check.
    ASSERT_EQ(getcwd(previous_, sizeof previous_), previous_);
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(previous_), 0);
    StartupFileTest::TearDown();
  }
  fpdemo_test::TempDir dir_;
  char previous_[4096];
};

TEST_F(StartupFileLoadTest, MissingFileIsNotReadable) { EXPECT_EQ(LoadStartupFile(), kNotReadable); }

TEST_F(StartupFileLoadTest, DirectoryInPlaceOfTheFileIsNotReadable) {
  std::filesystem::create_directory(dir_.path() / "QEXSTART.TXT");
  EXPECT_EQ(LoadStartupFile(), kNotReadable);
}

TEST_F(StartupFileLoadTest, EmptyFileGetsNoBuffer) {
  dir_.Write("QEXSTART.TXT", "");
  // A file of no bytes counts as a failed allocation, not as an unreadable or invalid file.
  EXPECT_EQ(LoadStartupFile(), kNoMemory);
}

TEST_F(StartupFileLoadTest, FileOf64KiBGetsNoBuffer) {
  std::string text = fpdemo_test::StartupFile(kTwoLanguages);
  // Blanks after the last closing tilde are separator text, so the padding changes only the size:
  // 65536 bytes are refused and 65535 load.
  dir_.Write("QEXSTART.TXT", text + std::string(65536 - text.size(), ' '));
  EXPECT_EQ(LoadStartupFile(), kNoMemory);
  dir_.Write("QEXSTART.TXT", text + std::string(65535 - text.size(), ' '));
  EXPECT_EQ(LoadStartupFile(), kLoaded);
}

TEST_F(StartupFileLoadTest, FailedParseKeepsNothing) {
  dir_.Write("QEXSTART.TXT", TildeFile(Without(kValid, 1)));
  EXPECT_EQ(LoadStartupFile(), kNotValid);
  // Looked at before TearDown frees anything, so LoadStartupFile itself must have cleared the
  // table after the last description was found missing.
  EXPECT_EQ(StartupTable, nullptr);
}

}  // namespace
}  // namespace frame
