// Every calculation run to its end in both modes, without a coprocessor, and
// interrupted: the values the user reads and what follows them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc_screen.h"
#include "support/menu_keys.h"

namespace calc_test {
namespace {

using fpdemo_test::MenuChoice;
using fpdemo_test::Snapshot;
using fpdemo_test::ToCalcMenu;

// One row of expectations for a calculation. `title` and `note` are message numbers; `steps` is
// the length of one run and so also its number of keyboard polls. `first_value` and `last_value`
// must be equally long, because ValueRow measures the first and ExpectValueAttribute the last.
struct CalcCase {
  int position;  // in the submenu
  int title;
  int note;
  int steps;
  const char* second_row;  // nullptr: the label, message 65
  const char* third_row;
  const char* first_value;
  const char* last_value;
};

// In submenu order. The values are those after rounding to the shown digits: the first decline
// step leaves 10000 - 10000 * 0.04 / 365 = 9998.90, shown as $9999. The numeric tables pad their
// values to 14 characters, and the blanks in front are part of the comparison.
const CalcCase kCases[] = {
    {0, 25, 84, 8760, "$2000.00", "9.8%", "$2000", "$2206"},
    {1, 52, 85, 9125, "$10000.00", "4.0%", "$9999", "$3679"},
    {2, 53, 86, 2000, nullptr, "      2000", "         0.000", "        -0.960"},
    {3, 54, 87, 2000, nullptr, "      2000", "        0.0000", "        2.2355"},
    {4, 55, 88, 2000, nullptr, "      2000", "         0.000", "         1.373"},
    {5, 56, 89, 2000, nullptr, "      2000", "          0.32", "          1.91"},
    {6, 57, 90, 2000, nullptr, "      2000", "          0.00", "         15.70"},
};

// googletest finds this function by the argument type and uses it to describe the parameter when a
// test fails.
void PrintTo(const CalcCase& c, std::ostream* out) { *out << "calculation " << c.position + 1; }

class EveryCalculation : public testing::TestWithParam<CalcCase> {};

// The trailing blank separates this token from the next one in the key script.
std::string Polls(int count) { return "poll:" + std::to_string(count) + " "; }

// Reads as many cells as the first value has, also when the caller compares the last one.
std::u32string ValueRow(const Snapshot& s, const CalcCase& c) {
  return CellsAt(s, kValueRow, kValueColumn, static_cast<int>(std::string_view(c.first_value).size()));
}

// Starts at the first cell of the field, so the padding in front of a number must have the run's
// colour as well.
void ExpectValueAttribute(const Snapshot& s, const CalcCase& c, uint8_t attribute) {
  const int length = static_cast<int>(std::string_view(c.last_value).size());
  for (int column = kValueColumn; column < kValueColumn + length; ++column)
    EXPECT_EQ(s.Attribute(kValueRow, column), attribute) << "column " << column;
}

void ExpectOpeningRows(const Snapshot& s, const CalcCase& c) {
  EXPECT_EQ(CellsAt(s, kTitleRow, 5, static_cast<int>(CalcMessage(c.title).size())), Screen(CalcMessage(c.title)));
  // A null second_row selects the label of the numeric tables, which comes from the language file
  // and not from the calculation.
  const std::string second = c.second_row ? c.second_row : CalcMessage(65);
  // The extra cell must be blank, so a longer text that merely begins with the expected one does
  // not pass.
  EXPECT_EQ(CellsAt(s, kSecondRow, kValueColumn, static_cast<int>(second.size()) + 1), Screen(second + " "));
  EXPECT_EQ(CellsAt(s, kThirdRow, kValueColumn, static_cast<int>(std::string_view(c.third_row).size()) + 1),
            Screen(std::string(c.third_row) + " "));
}

// Snapshots at the first and the last step of the emulated run, at the first
// step of the native run, and at the prompt.
TEST_P(EveryCalculation, ShowsTheSameValuesInBothModes) {
  const CalcCase& c = GetParam();
  const fpdemo_test::RunResult run =
      RunCalc(ToCalcMenu() + " " + MenuChoice(c.position) + " snap-now " + Polls(c.steps - 1) +
              "snap-now poll:1 snap-now snap");
  ASSERT_EQ(run.snapshots.size(), 4u) << run.errors;
  const Snapshot& first_emulated = run.snapshots[0];
  const Snapshot& last_emulated = run.snapshots[1];
  const Snapshot& first_native = run.snapshots[2];
  const Snapshot& prompt = run.snapshots[3];

  ExpectOpeningRows(first_emulated, c);
  EXPECT_EQ(ValueRow(first_emulated, c), Screen(c.first_value));
  ExpectValueAttribute(first_emulated, c, kRed);
  EXPECT_EQ(ValueRow(last_emulated, c), Screen(c.last_value));
  ExpectValueAttribute(last_emulated, c, kRed);

  ExpectOpeningRows(first_native, c);
  EXPECT_EQ(ValueRow(first_native, c), Screen(c.first_value));
  ExpectValueAttribute(first_native, c, kGreen);
  EXPECT_EQ(prompt.Cells(kValueRow), last_emulated.Cells(kValueRow));
  ExpectValueAttribute(prompt, c, kGreen);
  EXPECT_EQ(first_native.Cells(kValueRow), first_emulated.Cells(kValueRow));

  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 1, CalcMessage(61)), Screen(CalcMessage(61)));
  EXPECT_EQ(CentredInBox(prompt, kCoprocessorBoxRow, 1, CalcMessage(60)), Screen(CalcMessage(60)));
}

// One run under emulation; the coprocessor box tells what the coprocessor
// would have done instead of a time.
TEST_P(EveryCalculation, WithoutCoprocessorRunsOnceAndShowsTheNote) {
  const CalcCase& c = GetParam();
  const fpdemo_test::RunResult run =
      RunCalc(ToCalcMenu() + " " + MenuChoice(c.position) + " snap-now " + Polls(c.steps - 1) + "snap-now snap", false);
  ASSERT_EQ(run.snapshots.size(), 3u) << run.errors;
  const Snapshot& first = run.snapshots[0];
  const Snapshot& last = run.snapshots[1];
  const Snapshot& prompt = run.snapshots[2];

  EXPECT_EQ(CellsAt(first, kBannerRow, 0, 80), std::u32string(80, U' '));
  EXPECT_EQ(ValueRow(first, c), Screen(c.first_value));
  ExpectValueAttribute(first, c, kRed);
  EXPECT_EQ(ValueRow(last, c), Screen(c.last_value));

  // The prompt follows the last emulated step directly.
  EXPECT_EQ(prompt.Cells(kValueRow), last.Cells(kValueRow));
  ExpectValueAttribute(prompt, c, kRed);
  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 0, CalcMessage(59)), Screen(CalcMessage(59)));
  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 1, CalcMessage(61)), Screen(CalcMessage(61)));
  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 2, "00:00.00"), U"00:00.00");
  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 3, "0.000 ms"), U"0.000 ms");

  EXPECT_EQ(CentredInBox(prompt, kCoprocessorBoxRow, 0, CalcMessage(60)), Screen(CalcMessage(60)));
  EXPECT_EQ(CentredInBox(prompt, kCoprocessorBoxRow, 1, CalcMessage(63)), Screen(CalcMessage(63)));
  const std::string& note = CalcMessage(c.note);
  const std::string line = note + CalcMessage(64);
  const int column = BoxColumn(line);
  EXPECT_EQ(CellsAt(prompt, kCoprocessorBoxRow + 2, column - 1, static_cast<int>(line.size()) + 2),
            Screen(" " + line + " "));
  for (int k = 0; k < static_cast<int>(line.size()); ++k)
    EXPECT_EQ(prompt.Attribute(kCoprocessorBoxRow + 2, column + k),
              k < static_cast<int>(note.size()) ? kGreen : kGrey);
  EXPECT_EQ(CellsAt(prompt, kCoprocessorBoxRow + 3, kBoxColumn, 25), std::u32string(25, U' '));
}

// The function supplies readable test names, Calculation1 to Calculation7. googletest requires
// them to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Calc, EveryCalculation, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CalcCase>& info) {
                           return "Calculation" + std::to_string(info.param.position + 1);
                         });

// Escape in the emulated run: no prompt, the submenu takes the very next
// key (the native run polls nothing), and the calculation picked next (the
// second entry) runs whole.
TEST(CalcInterrupt, EscapeReturnsToTheSubmenuAtOnce) {
  const fpdemo_test::RunResult run =
      RunCalc(ToCalcMenu() + " " + MenuChoice(2) + " poll:100 Esc Down snap Enter snap Space snap");
  ASSERT_EQ(run.snapshots.size(), 3u) << run.errors;
  const Snapshot& menu = run.snapshots[0];
  const int menu_column = (80 - static_cast<int>(CalcMessage(41).size())) / 2;
  EXPECT_EQ(CellsAt(menu, 9, menu_column - 3, 1), U"\u25BA");
  EXPECT_EQ(CellsAt(menu, 8, menu_column - 3, 1), U" ");
  EXPECT_EQ(CellsAt(menu, kSheetBottomRow, 0, 80), std::u32string(80, U' '));

  const Snapshot& prompt = run.snapshots[1];
  EXPECT_EQ(CellsAt(prompt, kTitleRow, 5, static_cast<int>(CalcMessage(52).size())), Screen(CalcMessage(52)));
  EXPECT_EQ(CellsAt(prompt, kValueRow, kValueColumn, 6), U"$3679 ");
  EXPECT_EQ(CentredInBox(prompt, kEmulationBoxRow, 1, CalcMessage(61)), Screen(CalcMessage(61)));
  EXPECT_EQ(CentredInBox(prompt, kCoprocessorBoxRow, 1, CalcMessage(60)), Screen(CalcMessage(60)));
  EXPECT_EQ(CellsAt(run.snapshots[2], 8, menu_column - 3, 1), U"\u25BA");
}

// Any other key is read and dropped: the run goes on to its prompt, and the
// prompt still waits for a key of its own.
TEST(CalcInterrupt, OtherKeysAreConsumedWithoutEffect) {
  const fpdemo_test::RunResult run = RunCalc(ToCalcMenu() + " " + MenuChoice(2) + " poll:100 x poll:2500 Enter snap");
  ASSERT_EQ(run.snapshots.size(), 1u) << run.errors;
  const Snapshot& prompt = run.snapshots[0];
  EXPECT_EQ(CellsAt(prompt, kValueRow, kValueColumn, 14), U"        -0.960");
  EXPECT_EQ(prompt.Attribute(kValueRow, kValueColumn + 13), kGreen);
  EXPECT_EQ(CellsAt(prompt, kBannerRow, (80 - static_cast<int>(CalcMessage(44).size())) / 2,
                    static_cast<int>(CalcMessage(44).size())),
            Screen(CalcMessage(44)));
}

// An arrow key answers the prompt as a whole: the next prompt waits again.
TEST(CalcPrompt, AnExtendedKeyAnswersOnePromptOnly) {
  const fpdemo_test::RunResult run = RunCalc(ToCalcMenu() + " " + MenuChoice(3) + " snap Down Enter snap");
  ASSERT_EQ(run.snapshots.size(), 2u) << run.errors;
  const Snapshot& prompt = run.snapshots[1];
  EXPECT_EQ(CellsAt(prompt, kTitleRow, 5, static_cast<int>(CalcMessage(25).size())), Screen(CalcMessage(25)));
  EXPECT_EQ(CellsAt(prompt, kBannerRow, (80 - static_cast<int>(CalcMessage(44).size())) / 2,
                    static_cast<int>(CalcMessage(44).size())),
            Screen(CalcMessage(44)));
}

}  // namespace
}  // namespace calc_test
