// The calculation screen as a user meets it: the submenu, the sheet and its
// windows during both runs, the time boxes, the prompt, the way back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc_screen.h"
#include "support/menu_keys.h"

namespace calc_test {
namespace {

using fpdemo_test::MenuChoice;
using fpdemo_test::Snapshot;
using fpdemo_test::ToCalcMenu;

// The text `expected` (CP437) stands at (row, column) of `snapshot`.
void ExpectText(const Snapshot& snapshot, int row, int column, std::string_view expected) {
  // One character of `expected` stands for one screen cell, so its size is also the number of
  // cells read. Screen turns the bytes into Unicode first, because the snapshot holds Unicode.
  EXPECT_EQ(CellsAt(snapshot, row, column, static_cast<int>(expected.size())), Screen(expected))
      << "row " << row << ", column " << column;
}

// One expectation per cell, so that a failure names the column with the wrong colour.
void ExpectAttribute(const Snapshot& snapshot, int row, int first_column, int count, uint8_t attribute) {
  for (int column = first_column; column < first_column + count; ++column)
    EXPECT_EQ(snapshot.Attribute(row, column), attribute) << "row " << row << ", column " << column;
}

void ExpectBlank(const Snapshot& snapshot, int row, int column, int count) {
  ExpectText(snapshot, row, column, std::string(static_cast<size_t>(count), ' '));
}

// The division rounds down, so an odd remainder leaves the wider margin on the right: a text of 31
// characters starts at column 24 and has 25 blanks after it.
int Centred(std::string_view text) { return (80 - static_cast<int>(text.size())) / 2; }

// Checks the frame of the sheet but not the cells inside it, where the work and description
// windows lie. The header fills the row exactly: 4 blanks, eight letters in fields of 9, 3 blanks
// and the corner make 80.
void ExpectSheet(const Snapshot& s) {
  std::string header = "    ";
  for (char letter = 'A'; letter <= 'H'; ++letter) header += std::string("    ") + letter + "    ";
  header += "   \xBF";
  ExpectText(s, kHeaderRow, 0, header);
  ExpectAttribute(s, kHeaderRow, 0, 79, 0x30);
  ExpectAttribute(s, kHeaderRow, 79, 1, kGreen);
  // Screen rows 3 to 21 carry the sheet's row numbers 1 to 19, left-aligned in four cells, so row
  // 12 must read "10" and two blanks.
  for (int row = 3; row <= 21; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%-4d", row - 2);
    ExpectText(s, row, 0, number);
    ExpectAttribute(s, row, 0, 4, 0x30);
    ExpectText(s, row, 79, "\xB3");
    ExpectAttribute(s, row, 79, 1, kGreen);
  }
  // The corner, 70 line characters, the seven letters, one more line character and the other
  // corner make 80 cells.
  ExpectText(s, kSheetBottomRow, 0, "\xD4" + std::string(70, '\xCD') + "QEXMAIN\xCD\xBE");
  ExpectAttribute(s, kSheetBottomRow, 0, 80, kGreen);
}

// The frame spans columns 34 to 75 and rows 5 to 21, which leaves 40 columns and 15 rows for the
// text. Its colour is checked on the top and bottom edges only.
void ExpectDescriptionFrame(const Snapshot& s) {
  ExpectText(s, 5, 34, "\xDA" + std::string(40, '\xC4') + "\xBF");
  ExpectText(s, 21, 34, "\xC0" + std::string(40, '\xC4') + "\xD9");
  for (int row = 6; row <= 20; ++row) {
    ExpectText(s, row, 34, "\xB3");
    ExpectText(s, row, 75, "\xB3");
  }
  ExpectAttribute(s, 5, 34, 42, 0x03);
  ExpectAttribute(s, 21, 34, 42, 0x03);
}

// Valid only for runs with the frozen clock, since both times must read zero. `attribute` applies
// to the two time rows; the two heading rows are compared as text alone.
void ExpectTimeBox(const Snapshot& s, int box_row, int mode_name, uint8_t attribute) {
  EXPECT_EQ(CentredInBox(s, box_row, 0, CalcMessage(59)), Screen(CalcMessage(59)));
  EXPECT_EQ(CentredInBox(s, box_row, 1, CalcMessage(mode_name)), Screen(CalcMessage(mode_name)));
  // A frozen clock: no time passes, to the hundredth and to the nanosecond.
  ExpectText(s, box_row + 2, BoxColumn("00:00.00"), "00:00.00");
  ExpectAttribute(s, box_row + 2, BoxColumn("00:00.00"), 8, attribute);
  ExpectText(s, box_row + 3, BoxColumn("0.000 ms"), "0.000 ms");
  ExpectAttribute(s, box_row + 3, BoxColumn("0.000 ms"), 8, attribute);
}

TEST(CalcLayout, CompoundGrowthThroughBothRunsAndBack) {
  const fpdemo_test::RunResult run =
      RunCalc(ToCalcMenu() + " snap " + MenuChoice(0) +
              " snap-now poll:8759 snap-now poll:1 snap-now snap Space snap End Enter snap "
              "Down Down Down Enter Down Down Enter snap-now");
  EXPECT_EQ(run.exit_status, 3) << run.errors;
  ASSERT_EQ(run.snapshots.size(), 8u);
  const Snapshot& menu = run.snapshots[0];
  const Snapshot& first_emulated = run.snapshots[1];
  const Snapshot& last_emulated = run.snapshots[2];
  const Snapshot& first_native = run.snapshots[3];
  const Snapshot& prompt = run.snapshots[4];
  const Snapshot& menu_again = run.snapshots[5];
  const Snapshot& main_menu = run.snapshots[6];
  const Snapshot& sines_after_reentry = run.snapshots[7];

  // The submenu: heading, eight labels, the bar on the first entry.
  const int menu_column = (80 - static_cast<int>(CalcMessage(41).size())) / 2;
  ExpectText(menu, 6, Centred(CalcMessage(43)) - 1, CalcMessage(43));
  const int labels[] = {32, 33, 36, 37, 38, 40, 41, 42};
  for (int k = 0; k < 8; ++k) ExpectText(menu, 8 + k, menu_column - 1, CalcMessage(labels[k]));
  ExpectText(menu, 8, menu_column - 3, "\x10");
  ExpectText(menu, 17, Centred(CalcMessage(8)) - 1, CalcMessage(8));
  ExpectText(menu, 18, Centred(CalcMessage(9)) - 1, CalcMessage(9));

  // The first emulated step: hint, banner, title, description, opening rows.
  const Snapshot& s = first_emulated;
  ExpectText(s, kHintRow, Centred(CalcMessage(23)) - 2, CalcMessage(23));
  ExpectSheet(s);
  ExpectBlank(s, kBannerRow, 0, Centred(CalcMessage(27)));
  ExpectText(s, kBannerRow, Centred(CalcMessage(27)), CalcMessage(27));
  ExpectAttribute(s, kBannerRow, Centred(CalcMessage(27)), static_cast<int>(CalcMessage(27).size()), kRed);
  ExpectText(s, kTitleRow, 5, CalcMessage(25));
  ExpectText(s, kTitleRow + 1, 4, std::string(CalcMessage(25).size() + 2, '-') + " ");
  ExpectText(s, kSecondRow, kValueColumn, "$2000.00 ");
  ExpectText(s, kThirdRow, kValueColumn, "9.8% ");
  ExpectText(s, kValueRow, kValueColumn, "$2000 ");
  ExpectAttribute(s, kValueRow, kValueColumn, 5, kRed);
  ExpectDescriptionFrame(s);
  ExpectText(s, 6, 35, "Growth described in words that wrap ");
  ExpectText(s, 7, 35, "across the lines of the window. ");
  ExpectBlank(s, 8, 35, 40);
  ExpectText(s, 9, 35, "A second paragraph. ");
  ExpectBlank(s, kEmulationBoxRow, kBoxColumn, 25);

  // The emulated run ends on its last value; the boxes wait for the run.
  ExpectText(last_emulated, kValueRow, kValueColumn, "$2206 ");
  ExpectAttribute(last_emulated, kValueRow, kValueColumn, 5, kRed);
  ExpectBlank(last_emulated, kEmulationBoxRow, kBoxColumn, 25);

  // The native run: its banner over the same row, the emulation time shown.
  ExpectBlank(first_native, kBannerRow, 0, Centred(CalcMessage(26)));
  ExpectText(first_native, kBannerRow, Centred(CalcMessage(26)), CalcMessage(26));
  ExpectAttribute(first_native, kBannerRow, Centred(CalcMessage(26)), static_cast<int>(CalcMessage(26).size()),
                  kGreen);
  ExpectText(first_native, kValueRow, kValueColumn, "$2000 ");
  ExpectAttribute(first_native, kValueRow, kValueColumn, 5, kGreen);
  ExpectTimeBox(first_native, kEmulationBoxRow, 61, kRed);
  ExpectBlank(first_native, kCoprocessorBoxRow, kBoxColumn, 25);

  // The prompt: hint and banner gone, both times, the same last value.
  ExpectBlank(prompt, kHintRow, 0, 80);
  ExpectBlank(prompt, kBannerRow, 0, Centred(CalcMessage(44)));
  ExpectText(prompt, kBannerRow, Centred(CalcMessage(44)), CalcMessage(44));
  ExpectTimeBox(prompt, kEmulationBoxRow, 61, kRed);
  ExpectTimeBox(prompt, kCoprocessorBoxRow, 60, kGreen);
  EXPECT_EQ(prompt.Cells(kValueRow), last_emulated.Cells(kValueRow));
  ExpectAttribute(prompt, kValueRow, kValueColumn, 5, kGreen);

  // Back to the submenu, bar on the first entry, sheet gone; then the exit entry.
  ExpectText(menu_again, 6, Centred(CalcMessage(43)) - 1, CalcMessage(43));
  ExpectText(menu_again, 8, menu_column - 3, "\x10");
  ExpectBlank(menu_again, kSheetBottomRow, 0, 80);
  ExpectText(main_menu, 6, Centred(CalcMessage(6)) - 3, CalcMessage(6));

  // Entered again, the windows are built afresh.
  ExpectSheet(sines_after_reentry);
  ExpectText(sines_after_reentry, kTitleRow, 5, CalcMessage(53) + std::string(20, ' '));
  ExpectText(sines_after_reentry, kSecondRow, kValueColumn, CalcMessage(65));
  ExpectDescriptionFrame(sines_after_reentry);
}

TEST(CalcLayout, TimeBoxesShowTheMeasuredDurations) {
  if (!fpdemo_test::kTodayOnARealClock) GTEST_SKIP() << fpdemo_test::kNoRealClockToday;
  const fpdemo_test::RunResult run = RunCalc(ToCalcMenu() + " " + MenuChoice(2) + " snap", true, true);
  ASSERT_EQ(run.snapshots.size(), 1u) << run.errors;
  for (int box_row : {kEmulationBoxRow, kCoprocessorBoxRow}) {
    const std::u32string row = CellsAt(run.snapshots[0], box_row + 3, kBoxColumn, 25);
    const size_t first = row.find_first_not_of(U' ');
    const size_t last = row.find_last_not_of(U' ');
    ASSERT_NE(first, std::u32string::npos);
    const std::u32string text = row.substr(first, last - first + 1);
    ASSERT_GE(text.size(), 8u);
    EXPECT_NE(text, U"0.000 ms");
    EXPECT_EQ(text.substr(text.size() - 3), U" ms");
    EXPECT_EQ(text[text.size() - 7], U'.');
    EXPECT_EQ(static_cast<int>(first), (25 - static_cast<int>(text.size())) / 2);
  }
}

// A box row holds 25 characters: a longer text is left out, not cut.
TEST(CalcLayout, TextsWiderThanATimeBoxAreNotDrawn) {
  std::vector<std::string> messages = CalcMessages();
  messages[59 - 1] = "Elapsed time of the run in";  // 26
  messages[61 - 1] = "Software emulation of x87";   // 25
  const fpdemo_test::RunResult run = RunCalcWithMessages(messages, ToCalcMenu() + " " + MenuChoice(3) + " snap");
  ASSERT_EQ(run.snapshots.size(), 1u) << run.errors;
  const Snapshot& prompt = run.snapshots[0];
  ExpectBlank(prompt, kEmulationBoxRow, kBoxColumn, 25);
  ExpectBlank(prompt, kCoprocessorBoxRow, kBoxColumn, 25);
  ExpectText(prompt, kEmulationBoxRow + 1, kBoxColumn, messages[61 - 1]);
}

}  // namespace
}  // namespace calc_test
