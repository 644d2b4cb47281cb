#include "calc_screen.h"

#include <utility>

#include "platform/pc/cp437.h"
#include "support/fixture_files.h"
#include "support/temp_dir.h"

namespace calc_test {

std::vector<std::string> CalcMessages() {
  std::vector<std::string> messages = fpdemo_test::TestMessages();
  const std::pair<int, const char*> kTexts[] = {
      {23, "Press Esc to stop the run."},
      {25, "Balance growing every hour"},
      {26, "Coprocessor banner of the sheet"},
      {27, "Emulation banner"},
      {32, "Growth"},
      {33, "Decline"},
      {36, "Sines"},
      {37, "Square roots"},
      {38, "Arc tangents"},
      {40, "Quotients"},
      {41, "Products of a longer label"},
      {42, "Back"},
      {43, "Calculation submenu"},
      {44, "Any key returns to the submenu."},
      {45, "Growth described in words that wrap across the lines of the window.\r\n\r\nA second paragraph."},
      {47, "Sines described.\r\n\r\nSecond paragraph."},
      {53, "Table of sines"},
      {59, "Elapsed time in"},
      {60, "Coprocessor mode"},
      {61, "Emulation mode"},
      {63, "would have been"},
      {64, "."},
      {65, "Number of values:"},
      {84, "1 faster"},
      {85, "2 times faster"},
      {86, "up to 3 times faster"},
      {87, "4 x faster"},
      {88, "five times faster"},
      {89, "6 times"},
      {90, "faster by seven"},
  };
  // Overwrites entries in place, so the fixture must already hold at least 90 messages; the others
  // keep their fixture text.
  for (const auto& [n, text] : kTexts) messages[n - 1] = text;
  return messages;
}

// The list is built once, at the first call, so the returned reference stays valid for the tests.
// A number outside the list makes `at` throw, including 0, which wraps round to a huge index.
const std::string& CalcMessage(int n) {
  static const std::vector<std::string> messages = CalcMessages();
  return messages.at(static_cast<size_t>(n - 1));
}

namespace {

fpdemo_test::RunResult Run(const std::vector<std::string>& messages, const std::string& keys, bool coprocessor,
                           bool real_clock) {
  // Stays in scope until RunFpdemo has returned, because the options carry only the directory's
  // path.
  fpdemo_test::TempDir data;
  data.Write("QEXSTART.TXT", fpdemo_test::StartupFile({fpdemo_test::kEnglish}));
  data.Write("ENGLISH.TXT", fpdemo_test::LanguageFile("ENGLISH.TXT", messages));
  fpdemo_test::RunOptions options;
  options.data_dir = data.path();
  options.keys = keys;
  options.frozen_clock = !real_clock;
  if (!coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

}  // namespace

fpdemo_test::RunResult RunCalc(const std::string& keys, bool coprocessor, bool real_clock) {
  return Run(CalcMessages(), keys, coprocessor, real_clock);
}

fpdemo_test::RunResult RunCalcWithMessages(const std::vector<std::string>& messages, const std::string& keys) {
  return Run(messages, keys, true, false);
}

std::u32string CellsAt(const fpdemo_test::Snapshot& snapshot, int row, int column, int length) {
  return snapshot.Cells(row).substr(static_cast<size_t>(column), static_cast<size_t>(length));
}

// The cast matters for line-drawing characters: where char is signed, \xC4 would otherwise be a
// negative number.
std::u32string Screen(std::string_view cp437) {
  std::u32string cells;
  for (char c : cp437) cells.push_back(pc::Cp437ToUnicode(static_cast<uint8_t>(c)));
  return cells;
}

int BoxColumn(std::string_view text) { return kBoxColumn + (25 - static_cast<int>(text.size())) / 2; }

// Returns whatever stands in the cells where `text` belongs; only its length is used, and the
// caller does the comparison.
std::u32string CentredInBox(const fpdemo_test::Snapshot& snapshot, int box_screen_row, int box_row,
                            std::string_view text) {
  return CellsAt(snapshot, box_screen_row + box_row, BoxColumn(text), static_cast<int>(text.size()));
}

}  // namespace calc_test
