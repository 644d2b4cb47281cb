// The main menu as a new user meets it, driven through the real binary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "frame/program_state.h"
#include "screen_expectations.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::ExpectAttributes;
using fpdemo_test::ExpectedScreen;
using fpdemo_test::RunFpdemo;
using fpdemo_test::Snapshot;
using fpdemo_test::TempDir;

// Columns of the test messages on the 80-column screen:
//   title "Test title of the program" (25):         (80 - 25) / 2 = 27, written at 26
//   heading "Main menu heading" (17):                (80 - 17) / 2 - 3 = 28
//   widest item "Calculation demonstrations" (26):   (80 - 26) / 2 = 27, written at 26
//   help "First help row of the menus" (27):          (80 - 27) / 2 = 26, written at 25
//   help "Second help row" (15):                      (80 - 15) / 2 = 32, written at 31
constexpr int kItemColumn = 26;
// The bar starts two columns left of the item text, with the marker in its first cell, and covers
// columns 24 to 73.
constexpr int kBarColumn = 24;
constexpr int kBarWidth = 50;
// The same centring as for the title; the final 1 turns a column counted from 1 into one counted
// from 0.
const int kNoticeColumn = (80 - static_cast<int>(std::strlen(frame::kNoticeLine))) / 2 - 1;

// The low four bits of an attribute are the text colour, the high ones the background: 0x1A is
// light green (A) on blue (1).
constexpr uint8_t kGreyOnBlack = 0x07;
constexpr uint8_t kWhiteOnBlack = 0x0F;
constexpr uint8_t kRedOnBlack = 0x04;
constexpr uint8_t kLightRedOnBlack = 0x0C;
constexpr uint8_t kLightGreenOnBlue = 0x1A;

const char* const kItems[] = {"Applications list", "Fractal demonstrations", "Earth-Moon demonstration",
                              "Calculation demonstrations", "Exit"};

// The menu after `keys` typed at it, as the snapshot taken while it waits.
Snapshot MenuAfter(const std::string& keys) {
  // E chooses the language and x answers the coprocessor message, so the given keys are the first
  // that the menu sees. The snapshot follows them, and status 3 confirms that the program was
  // still waiting.
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  const fpdemo_test::RunResult run = RunFpdemo({.data_dir = data.path(), .keys = "E x " + keys + " snap"});
  EXPECT_EQ(run.exit_status, 3) << run.errors;
  if (run.snapshots.size() != 1) {
    ADD_FAILURE() << "expected one snapshot, got " << run.snapshots.size();
    // An ASSERT can't be used in a function that returns a value, so the failure is recorded and
    // an empty snapshot stands in, which avoids reading past the vector.
    return {};
  }
  return run.snapshots[0];
}

// The item counts from 0 to 4 and stands on row 8 plus its number. A caller may write over parts
// of the returned screen before comparing.
ExpectedScreen MenuScreen(int highlighted_item) {
  ExpectedScreen screen;
  screen.Text(0, 26, "Test title of the program").Text(6, 28, "Main menu heading");
  for (int k = 0; k < 5; ++k) screen.Text(8 + k, kItemColumn, kItems[k]);
  screen.Character(8 + highlighted_item, kBarColumn, U'\u25BA');
  screen.Text(14, 25, "First help row of the menus").Text(15, 31, "Second help row");
  screen.Text(24, kNoticeColumn, frame::kNoticeLine);
  return screen;
}

TEST(MainMenuTest, LaysOutEveryRowInItsColour) {
  const Snapshot menu = MenuAfter("");
  MenuScreen(0).ExpectMatches(menu);
  ExpectAttributes(menu, 0, 0, 80, kGreyOnBlack);
  ExpectAttributes(menu, 6, 28, 17, kWhiteOnBlack);
  // Row 8 falls into three parts: columns 0 to 23 grey, the 50 cells of the bar red, and the last
  // 6 grey again.
  ExpectAttributes(menu, 8, 0, kBarColumn, kGreyOnBlack);
  ExpectAttributes(menu, 8, kBarColumn, kBarWidth, kRedOnBlack);
  ExpectAttributes(menu, 8, kBarColumn + kBarWidth, 80 - kBarColumn - kBarWidth, kGreyOnBlack);
  for (int row = 9; row <= 12; ++row) ExpectAttributes(menu, row, kItemColumn, static_cast<int>(std::strlen(kItems[row - 8])), kWhiteOnBlack);
  ExpectAttributes(menu, 13, 0, 80, kGreyOnBlack);
  ExpectAttributes(menu, 14, 25, 27, kLightRedOnBlack);
  ExpectAttributes(menu, 15, 31, 15, kLightRedOnBlack);
  ExpectAttributes(menu, 24, kNoticeColumn, static_cast<int>(std::strlen(frame::kNoticeLine)), kLightGreenOnBlue);
}

TEST(MainMenuTest, ScreenShowsTheAttributeColours) {
  const Snapshot menu = MenuAfter("");
  constexpr uint32_t kBlue = 0x0000AA, kRed = 0xAA0000, kLightRed = 0xFF5555;
  // Row 24 has a blue background under the notice; the marker is drawn in red.
  EXPECT_EQ(menu.screen.Pixel((kNoticeColumn + 1) * 8 - 1, 24 * 14), kBlue);
  // One pixel of the right colour anywhere in the cell is enough, so the test does not depend on
  // the glyph's shape.
  bool marker_ink = false, help_ink = false;
  for (int y = 8 * 14; y < 9 * 14; ++y) {
    for (int x = kBarColumn * 8; x < kBarColumn * 8 + 8; ++x) marker_ink |= menu.screen.Pixel(x, y) == kRed;
  }
  for (int y = 14 * 14; y < 15 * 14; ++y) {
    for (int x = 25 * 8; x < 26 * 8; ++x) help_ink |= menu.screen.Pixel(x, y) == kLightRed;
  }
  EXPECT_TRUE(marker_ink);
  EXPECT_TRUE(help_ink);
}

struct BarCase {
  const char* name;
  const char* keys;
  int item;  // where the bar stands afterwards
};

class MenuBarTest : public testing::TestWithParam<BarCase> {};

TEST_P(MenuBarTest, MovesAndWraps) {
  const Snapshot menu = MenuAfter(GetParam().keys);
  MenuScreen(GetParam().item).ExpectMatches(menu);
  // For the other rows just the item text is compared: a row the bar has left is white across all
  // 50 cells, one it never reached only under its text.
  for (int k = 0; k < 5; ++k) {
    if (k == GetParam().item) ExpectAttributes(menu, 8 + k, kBarColumn, kBarWidth, kRedOnBlack);
    else ExpectAttributes(menu, 8 + k, kItemColumn, static_cast<int>(std::strlen(kItems[k])), kWhiteOnBlack);
  }
}

// Moving the bar away does not bring back the first state: the blank cells it covered turn from
// grey to white, while columns 74 to 79, which it never touched, stay grey.
TEST(MainMenuTest, BarLeavesItsCellsInTheMenuTextColour) {
  const Snapshot menu = MenuAfter("Down");
  ExpectAttributes(menu, 8, kBarColumn, kBarWidth, kWhiteOnBlack);
  ExpectAttributes(menu, 8, kBarColumn + kBarWidth, 80 - kBarColumn - kBarWidth, kGreyOnBlack);
}

// With five items, five Downs lead back to item 0 and one Up from item 0 leads to item 4. The last
// case first moves to item 2, so a key that wrongly acted as Home, End or a step would show.
INSTANTIATE_TEST_SUITE_P(Keys, MenuBarTest,
                         testing::Values(BarCase{"StartsOnFirst", "", 0}, BarCase{"Down", "Down", 1},
                                         BarCase{"DownToLast", "Down Down Down Down", 4},
                                         BarCase{"DownWrapsToFirst", "Down Down Down Down Down", 0},
                                         BarCase{"UpWrapsToLast", "Up", 4}, BarCase{"UpAfterWrap", "Up Up", 3},
                                         BarCase{"End", "End", 4}, BarCase{"Home", "Down Down Home", 0},
                                         BarCase{"EndThenHome", "End Home", 0},
                                         BarCase{"OtherKeysIgnored", "Down Down Esc a 7 Space Left PgDn C-End F1", 2}),
                         [](const testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// Reaches the last item in three ways: directly, by wrapping upwards, and step by step. Each run
// is a new process, so the bar starts at the top again.
TEST(MainMenuTest, ExitEndsWithStatusZero) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  // The closing screen waits for one more key.
  EXPECT_EQ(RunFpdemo({.data_dir = data.path(), .keys = "E x End Enter x"}).exit_status, 0);
  EXPECT_EQ(RunFpdemo({.data_dir = data.path(), .keys = "E x Up Enter x"}).exit_status, 0);
  EXPECT_EQ(RunFpdemo({.data_dir = data.path(), .keys = "E x Down Down Down Down Enter x"}).exit_status, 0);
}

TEST(MainMenuTest, ComesBackWithTheBarOnTheFirstItem) {
  // Through the applications list and back with Escape.
  const Snapshot menu = MenuAfter("Enter Esc");
  MenuScreen(0).ExpectMatches(menu);
}

TEST(MainMenuTest, TextWiderThanTheScreenIsNotShown) {
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  std::vector<std::string> messages = fpdemo_test::TestMessages();
  // Index 6 is message 7, the title; 81 characters are one more than a row holds.
  messages[6] = std::string(81, 't');
  data.Write("ENGLISH.TXT", fpdemo_test::LanguageFile("ENGLISH.TXT", messages));
  const fpdemo_test::RunResult run = RunFpdemo({.data_dir = data.path(), .keys = "E x snap"});
  ASSERT_EQ(run.snapshots.size(), 1u);
  ExpectedScreen screen = MenuScreen(0);
  // Blanks replace the 25 characters of the usual title, so the comparison expects an empty title
  // row and an otherwise unchanged menu.
  screen.Text(0, 26, std::string(25, ' '));
  screen.ExpectMatches(run.snapshots[0]);
}

}  // namespace
