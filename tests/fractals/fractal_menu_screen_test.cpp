// The fractal submenu in the text screen.
#include <gtest/gtest.h>

#include <string>

#include "fractal_screen.h"
#include "support/menu_keys.h"

namespace fractals_test {
namespace {

using fpdemo_test::MenuChoice;
using fpdemo_test::RunResult;
using fpdemo_test::ToFractalMenu;

TEST(FractalMenuScreen, HeadingItemsHelpRowsAndBarOnTheFirstEntry) {
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " snap"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  const fpdemo_test::Snapshot& menu = result.snapshots[0];
  // Columns for 80 screen columns and ten-character texts: heading (80 - 10) / 2 - 2,
  // items at (80 - 10) / 2 - 1.
  EXPECT_EQ(menu.Row(6).substr(0, 43), std::string(33, ' ') + "Message 16");
  // Six entries, "Message 10" to "Message 15", fill rows 8 to 13. The texts are plain ASCII, so
  // widening each char gives the expected cell.
  for (int i = 0; i < 6; ++i) {
    const std::string item = "Message " + std::to_string(10 + i);
    EXPECT_EQ(menu.Cells(8 + i).substr(34, 10), std::u32string(item.begin(), item.end())) << i;
  }
  EXPECT_EQ(menu.Cells(8)[32], U'\u25BA') << "the marker two columns left of the first item";
  // Attribute 4 is red on black and 7 is light grey on black: the marker's colour belongs to the
  // row with the bar, and the row below must not have it.
  EXPECT_EQ(menu.Attribute(8, 32), 0x04);
  EXPECT_EQ(menu.Attribute(9, 32), 0x07);
  EXPECT_NE(menu.Row(15).find("First help row of the menus"), std::string::npos);
  EXPECT_NE(menu.Row(16).find("Second help row"), std::string::npos);
  EXPECT_EQ(menu.Row(0).find("Test title of the program"), 26u) << "(80 - 25) / 2 - 1";
}

TEST(FractalMenuScreen, TheLastEntryGoesBackToTheMainMenu) {
  // End jumps to the last entry, so the script needs no count of the entries.
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " End Enter snap"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  EXPECT_NE(result.snapshots[0].Row(6).find("Main menu heading"), std::string::npos);
}

TEST(FractalMenuScreen, AfterAFigureTheSubmenuIsDrawnAgainInTextMode) {
  const RunResult result =
      RunFractals(FractalRun(ToFractalMenu() + " Down " + MenuChoice(kHilbert) + " snap Enter snap"));
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  EXPECT_NE(result.snapshots[1].Row(6).find("Message 16"), std::string::npos);
  EXPECT_EQ(result.snapshots[1].Cells(8)[32], U'\u25BA') << "the bar starts on the first entry again";
}

}  // namespace
}  // namespace fractals_test
