#pragma once
// Driving the calculation demonstrations of the real binary, and reading
// their screen back.
#include <string>
#include <string_view>
#include <vector>

#include "support/run_fpdemo.h"

namespace calc_test {

// The test language: the messages of the shared fixture with texts of
// realistic length wherever the calculation screen shows one.
std::vector<std::string> CalcMessages();
const std::string& CalcMessage(int n);

// Runs fpdemo on the test language with `keys`; a PC without coprocessor when
// `coprocessor` is false. The clock is frozen unless `real_clock`.
fpdemo_test::RunResult RunCalc(const std::string& keys, bool coprocessor = true, bool real_clock = false);
// The same on a PC with a coprocessor and the given 92 messages.
fpdemo_test::RunResult RunCalcWithMessages(const std::vector<std::string>& messages, const std::string& keys);

// `length` cells of `row` from `column` on, as Unicode.
std::u32string CellsAt(const fpdemo_test::Snapshot& snapshot, int row, int column, int length);
// CP437 text as the screen dump shows it.
std::u32string Screen(std::string_view cp437);
// The cells of `text` where a time box (25 columns at screen column 5)
// centres it on box row `box_row` of the box at `box_screen_row`.
std::u32string CentredInBox(const fpdemo_test::Snapshot& snapshot, int box_screen_row, int box_row,
                            std::string_view text);
int BoxColumn(std::string_view text);

// Screen rows of the layout on the 25 x 80 screen.
inline constexpr int kHintRow = 1;
inline constexpr int kHeaderRow = 2;
inline constexpr int kSheetBottomRow = 22;
inline constexpr int kBannerRow = 23;
inline constexpr int kTitleRow = 3;      // WorkWindow row 0, screen column 5
inline constexpr int kSecondRow = 5;     // WorkWindow rows 2 to 4, screen column 6
inline constexpr int kThirdRow = 6;
inline constexpr int kValueRow = 7;
inline constexpr int kValueColumn = 6;
inline constexpr int kEmulationBoxRow = 10;
inline constexpr int kCoprocessorBoxRow = 16;
inline constexpr int kBoxColumn = 5;

inline constexpr uint8_t kGreen = 0x02, kRed = 0x04, kGrey = 0x07;

}  // namespace calc_test
