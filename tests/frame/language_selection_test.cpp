// The language selection screen, driven through the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen_expectations.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::LanguageEntry;
using fpdemo_test::RunFpdemo;
using fpdemo_test::TempDir;

const std::string kReached = "Coprocessor installed: press any key\n";
const std::string kMissingLanguage = "ERROR 300 - unable to read language file\n";

// The startup file is written last, to replace the standard one. The directory has to live until
// the program ends, so the run happens inside this function.
fpdemo_test::RunResult RunWith(const std::vector<LanguageEntry>& languages, const std::string& keys) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  data.Write("QEXSTART.TXT", fpdemo_test::StartupFile(languages));
  return RunFpdemo({.data_dir = data.path(), .keys = keys});
}

// The name counts rows and columns from 1, the checks from 0, so row 9, column 29 is (8, 28).
TEST(LanguageSelectionTest, ListsTheDescriptionsFromRow9Column29InWhite) {
  const fpdemo_test::RunResult run = RunWith(
      {{"E", "ENGLISH.TXT", "E = English"}, {"D", "DEUTSCH.TXT", "D = Deutsch"}, {"F", "FRANCAIS.TXT", "F = Francais"}},
      "snap");
  ASSERT_EQ(run.snapshots.size(), 1u);
  const fpdemo_test::Snapshot& screen = run.snapshots[0];
  fpdemo_test::ExpectedScreen().Text(8, 28, "E = English").Text(9, 28, "D = Deutsch").Text(10, 28, "F = Francais")
      .ExpectMatches(screen);
  fpdemo_test::ExpectAttributes(screen, 8, 28, 11, 0x0F);
  fpdemo_test::ExpectAttributes(screen, 10, 28, 12, 0x0F);
  // Status 3 means the key script ran out while the program was still waiting for input.
  EXPECT_EQ(run.exit_status, 3) << "waits for a language key";
}

struct KeyCase {
  const char* name;
  std::vector<LanguageEntry> languages;
  std::string keys;
  std::string screen;  // what is left when the script runs out
};

class LanguageKeyTest : public testing::TestWithParam<KeyCase> {};

// A matching key leads on to the coprocessor message or to a load error; otherwise the list is
// still on the screen when the keys run out.
TEST_P(LanguageKeyTest, ChoosesTheEntryWhoseKeyEqualsTheCode) {
  const fpdemo_test::RunResult run = RunWith(GetParam().languages, GetParam().keys);
  EXPECT_EQ(run.output, GetParam().screen);
}

// Eight empty rows and 28 blanks put the entry at row 8, column 28.
const std::string kListOfE = "\n\n\n\n\n\n\n\n                            E = English\n";

// Codes are compared exactly, so e does not choose E. The list is searched from the top: with two
// E entries the first is taken and its unreadable file ends in error 300, with no second try. A
// file is read once its entry is chosen, so the bad D entry does no harm. Escape has no meaning of
// its own here and works when an entry has code 27.
INSTANTIATE_TEST_SUITE_P(
    Keys, LanguageKeyTest,
    testing::Values(
        KeyCase{"OwnKey", {{"E", "ENGLISH.TXT", "E = English"}}, "E", kReached},
        KeyCase{"LowerCaseIsAnotherKey", {{"E", "ENGLISH.TXT", "E = English"}}, "e", kListOfE},
        KeyCase{"EscapeAndEnterAreIgnored", {{"E", "ENGLISH.TXT", "E = English"}}, "Esc Enter Space", kListOfE},
        KeyCase{"FirstOfTwoEqualKeysWins",
                {{"E", "MISSING.TXT", "E = first"}, {"E", "ENGLISH.TXT", "E = second"}}, "E", kMissingLanguage},
        KeyCase{"SecondEntry", {{"D", "MISSING.TXT", "D = Deutsch"}, {"E", "ENGLISH.TXT", "E = English"}}, "E", kReached},
        // Up arrives as 0 and then its scan code 72, the code of "H".
        KeyCase{"ExtendedKeyByItsScanCode", {{"H", "ENGLISH.TXT", "H = up arrow"}}, "Up", kReached},
        KeyCase{"EscapeIsAKeyTheKeyboardGives", {{"\x1B", "ENGLISH.TXT", "Esc = English"}}, "Esc", kReached}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
