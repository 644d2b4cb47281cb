// Every way start-up can end the program, driven through the real binary.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::TempDir;

// One run of the program that must end by itself. `prepare` changes the data directory after the
// standard files are written, and `keys` lists key names separated by blanks, such as "E x Enter".
// An empty `keys` means that the program must end before it asks for a key.
struct FatalCase {
  const char* name;
  std::function<void(const TempDir&)> prepare;  // changes to the standard data files
  std::string keys;
  std::vector<std::string> arguments;
  std::string screen;  // the last text screen, as fpdemo prints it
  int exit_status;
};

void Nothing(const TempDir&) {}

// The returned function runs later, inside the test body, so it holds its own copy of `contents`.
// Only the pointer `name` is copied, so pass a string literal.
std::function<void(const TempDir&)> Replace(const char* name, std::string contents) {
  return [name, contents](const TempDir& dir) { dir.Write(name, contents); };
}

std::function<void(const TempDir&)> Remove(const char* name) {
  return [name](const TempDir& dir) { std::filesystem::remove(dir.path() / name); };
}

// A FIFO with no writer in place of the file: opening it for reading the
// usual way would wait for ever.
std::function<void(const TempDir&)> Fifo(const char* name) {
  return [name](const TempDir& dir) {
    // mkfifo fails when the path already exists, so the standard file has to go first.
    std::filesystem::remove(dir.path() / name);
    // ASSERT_EQ returns only from this lambda, which must therefore return void; the test body
    // carries on and the failure is still reported.
    ASSERT_EQ(mkfifo((dir.path() / name).c_str(), 0644), 0);
  };
}

// Keys run from A upwards, so 20 languages use A to T. Every entry is valid in itself, which
// leaves the number of languages as the only reason to refuse the file.
std::string Languages(int count) {
  std::vector<fpdemo_test::LanguageEntry> languages;
  for (int k = 0; k < count; ++k) {
    languages.push_back({std::string(1, static_cast<char>('A' + k)), "ENGLISH.TXT", "Any"});
  }
  return fpdemo_test::StartupFile(languages);
}

const std::string kLanguageFile = fpdemo_test::LanguageFile("ENGLISH.TXT", fpdemo_test::TestMessages());

class FatalPathTest : public testing::TestWithParam<FatalCase> {};

TEST_P(FatalPathTest, ShowsItsTextAndEndsWithItsStatus) {
  const FatalCase& c = GetParam();
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  // Must follow WriteDataFiles, which would otherwise put the standard files back over the damaged
  // ones.
  c.prepare(data);
  const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = c.keys, .arguments = c.arguments});
  EXPECT_EQ(run.output, c.screen);
  EXPECT_EQ(run.exit_status, c.exit_status) << run.errors;
}

// Three outcomes with different statuses: 255 when the file cannot be read, 0 when its content is
// refused and 254 when memory runs out. The empty file falls in the last group, and a heap of 20
// bytes brings about the same message with an intact file. The FIFO case also shows that the
// program does not block on opening.
INSTANTIATE_TEST_SUITE_P(
    StartupFile, FatalPathTest,
    testing::Values(
        FatalCase{"Missing", Remove("QEXSTART.TXT"), "", {},
                  "ERROR 200 - unable to read startup file\n", 255},
        FatalCase{"NotValid", Replace("QEXSTART.TXT", fpdemo_test::TildeFile({"qexstart.txt", "v0.1", "1"})), "", {},
                  "ERROR 210 - startup file is not valid\n", 0},
        FatalCase{"Fifo", Fifo("QEXSTART.TXT"), "", {}, "ERROR 200 - unable to read startup file\n", 255},
        FatalCase{"KeyNoKeyboardTypes",
                  Replace("QEXSTART.TXT", fpdemo_test::StartupFile({{"\x84", "ENGLISH.TXT", "Any"}})), "", {},
                  "ERROR 210 - startup file is not valid\n", 0},
        FatalCase{"TwentyLanguages", Replace("QEXSTART.TXT", Languages(20)), "", {},
                  "ERROR 210 - startup file is not valid\n", 0},
        FatalCase{"Empty", Replace("QEXSTART.TXT", ""), "", {},
                  "ERROR 220 - not enough memory to build first menu\n", 254},
        FatalCase{"NoMemoryForTheFile", Nothing, "", {"--heap-limit", "20"},
                  "ERROR 220 - not enough memory to build first menu\n", 254}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

// E picks English in the first menu, and only then is the language file opened. The statuses
// follow the start-up file's pattern of 255, 0 and 254. In NotValid the file on disk keeps its
// name, but the name in its header is in lower case, and that alone makes it invalid.
INSTANTIATE_TEST_SUITE_P(
    LanguageFile, FatalPathTest,
    testing::Values(
        FatalCase{"Missing", Remove("ENGLISH.TXT"), "E", {}, "ERROR 300 - unable to read language file\n", 255},
        FatalCase{"Fifo", Fifo("ENGLISH.TXT"), "E", {}, "ERROR 300 - unable to read language file\n", 255},
        FatalCase{"NotValid", Replace("ENGLISH.TXT", fpdemo_test::LanguageFile("english.txt", fpdemo_test::TestMessages())),
                  "E", {}, "ERROR 310 - language file is not valid\n", 0},
        FatalCase{"Empty", Replace("ENGLISH.TXT", ""), "E", {},
                  "ERROR 320 - not enough memory to load translation file\n", 254},
        // Room for the start-up file and its table, not for the language file.
        FatalCase{"NoMemoryForTheFile", Nothing, "E", {"--heap-limit", "1000"},
                  "ERROR 320 - not enough memory to load translation file\n", 254}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

// 63999 is one byte below the limit; x answers the wait after the message, and the program ends
// with status 1. Without a coprocessor the keys between E and Esc must leave the notice on the
// screen, and Escape ends with status 0.
INSTANTIATE_TEST_SUITE_P(
    Prerequisites, FatalPathTest,
    testing::Values(
        FatalCase{"FreeMemoryBelow64000", Nothing, "E x", {"--free-memory", "63999"},
                  "63999\nNot enough free memory\n", 1},
        FatalCase{"NoCoprocessorAndEscape", Nothing, "E Esc", {"--no-fpu"},
                  "No coprocessor: Enter goes on, Escape ends\n", 0},
        FatalCase{"NoCoprocessorOtherKeysDoNothing", Nothing, "E x Space F1 Up 7 Esc", {"--no-fpu"},
                  "No coprocessor: Enter goes on, Escape ends\n", 0}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

// E picks the language, x dismisses the coprocessor notice and Enter acts on the main menu, so the
// list is first needed here. A list whose lines end in a bare line feed gives the same memory
// message as an empty one.
INSTANTIATE_TEST_SUITE_P(
    ApplicationsList, FatalPathTest,
    testing::Values(
        FatalCase{"Missing", Remove("APPLLST.TXT"), "E x Enter", {}, "The applications list cannot be read\n", 255},
        FatalCase{"Fifo", Fifo("APPLLST.TXT"), "E x Enter", {}, "The applications list cannot be read\n", 255},
        FatalCase{"Empty", Replace("APPLLST.TXT", ""), "E x Enter", {},
                  "Not enough memory for the applications list\n", 254},
        FatalCase{"WithoutCarriageReturn", Replace("APPLLST.TXT", "Line 1\nLine 2\nLine 3\n"), "E x Enter", {},
                  "Not enough memory for the applications list\n", 254}),
    [](const testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

TEST(StartupTest, MissingStartupFileShowsNothingBeforeTheError) {
  TempDir data;
  // The directory is left empty on purpose. "snap" would record a screen at the first wait for a
  // key, so having no snapshots means the program ended before any wait.
  const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "snap"});
  EXPECT_TRUE(run.snapshots.empty()) << "no key was read";
  EXPECT_EQ(run.exit_status, 255);
}

TEST(StartupTest, NotEnoughMemoryWaitsForAKeyAfterTheCount) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  const fpdemo_test::RunResult run =
      fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "E snap", .arguments = {"--free-memory", "1234"}});
  // Fatal check, because the lines below index the snapshot.
  ASSERT_EQ(run.snapshots.size(), 1u);
  EXPECT_EQ(run.snapshots[0].Row(0).substr(0, 4), "1234");
  EXPECT_EQ(run.snapshots[0].Row(1).substr(0, 22), "Not enough free memory");
  // Status 3 means that the program asked for a key after the list had run out. Here the snapshot
  // was the last item, so the message was still waiting to be dismissed.
  EXPECT_EQ(run.exit_status, 3) << "still waiting for the key";
}

// Partner of the 63999 case: the limit itself is enough. The run then stops at the coprocessor
// notice because no key is left, hence status 3 and the notice as last screen.
TEST(StartupTest, Exactly64000FreeBytesPass) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  const fpdemo_test::RunResult run =
      fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "E", .arguments = {"--free-memory", "64000"}});
  EXPECT_EQ(run.output, "Coprocessor installed: press any key\n");
  EXPECT_EQ(run.exit_status, 3);
}

TEST(StartupTest, CoprocessorNoticeGoesOnWithAnyKey) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  // The first snapshot is taken at the notice. F7, a key that gives no character, must dismiss it,
  // so the second shows the main menu.
  const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "E snap F7 snap"});
  ASSERT_EQ(run.snapshots.size(), 2u);
  EXPECT_EQ(run.snapshots[0].Row(0).substr(0, 36), "Coprocessor installed: press any key");
  EXPECT_NE(run.snapshots[1].text.find("Main menu heading"), std::string::npos);
}

TEST(StartupTest, NoCoprocessorGoesOnWithEnter) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  const fpdemo_test::RunResult run =
      fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "E x snap Enter snap", .arguments = {"--no-fpu"}});
  ASSERT_EQ(run.snapshots.size(), 2u);
  EXPECT_EQ(run.snapshots[0].Row(0).substr(0, 42), "No coprocessor: Enter goes on, Escape ends");
  EXPECT_NE(run.snapshots[1].text.find("Main menu heading"), std::string::npos);
  EXPECT_EQ(run.exit_status, 3);
}

}  // namespace
