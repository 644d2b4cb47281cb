// Writes redraw only the cells they change. Whatever a random sequence of
// writes, scrolls and clears into stacked, framed, scrolled and partly
// off-screen windows leaves on the screen must equal what the kit draws when
// it composes every window afresh (all hidden, then shown again in the same
// order).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using textwin::TextWindow;

constexpr uint8_t kFrame[6] = {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};

class IncrementalScreen : public KitTest {
 protected:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string RandomText(int longest) {
    static constexpr char kCharacters[] = "abcXYZ019 .-\t\n\r\b";
    std::string text(static_cast<size_t>(Uniform(0, longest)), ' ');
    for (char& c : text) c = kCharacters[Uniform(0, sizeof kCharacters - 2)];
    return text;
  }

  // Windows of random sizes, visible areas and places (some off the screen's
  // edges, some framed), shown in a random order; the last few stay hidden.
  void BuildWindows() {
    for (int i = 0; i < 7; ++i) {
      const int rows = Uniform(1, 30), columns = Uniform(1, 100);
      const TextWindow w = textwin::CreateWindow(rows, columns, Uniform(1, 64), i == 0);
      const int view_rows = Uniform(1, std::min(rows, 25)), view_columns = Uniform(1, std::min(columns, 80));
      textwin::SetVisibleArea(w, view_rows, view_columns, Uniform(0, rows - view_rows), Uniform(0, columns - view_columns));
      textwin::PlaceWindow(w, Uniform(0, 24), Uniform(0, 79));
      if (Uniform(0, 2) == 0) textwin::SetFrame(w, Uniform(1, 64), kFrame);
      textwin::SetWordWrap(w, Uniform(0, 1) == 1);
      windows_.push_back(w);
    }
    std::shuffle(windows_.begin(), windows_.end(), random_);
    for (size_t i = 0; i + 2 < windows_.size(); ++i) {
      textwin::ShowWindow(windows_[i], Uniform(0, 1) == 1);
      shown_.push_back(windows_[i]);
    }
  }

  void RandomOperation() {
    const TextWindow w = windows_[static_cast<size_t>(Uniform(0, static_cast<int>(windows_.size()) - 1))];
    const int row = Uniform(-2, 31), column = Uniform(-2, 101), attribute = Uniform(-1, 65);
    switch (Uniform(0, 9)) {
      case 0:
      case 1:
      case 2: textwin::WriteStringAt(w, row, column, attribute, RandomText(30)); break;
      case 3: textwin::PrintAt(w, row, column, attribute, "%*d|%s", Uniform(0, 12), Uniform(-999, 999), "ab"); break;
      case 4: textwin::WriteCharAt(w, row, column, attribute, static_cast<uint8_t>(Uniform(0, 255))); break;
      case 5: textwin::SetCellAttribute(w, row, column, attribute); break;
      case 6: textwin::WriteStringAtCursor(w, attribute, RandomText(10)); break;
      case 7: textwin::TeletypeWrite(w, RandomText(60)); break;
      case 8:
        if (Uniform(0, 1) == 1) textwin::ScrollWindowUp(w, Uniform(0, 4));
        else textwin::ScrollWindowDown(w, Uniform(0, 4));
        break;
      case 9:
        if (Uniform(0, 5) == 0) textwin::ClearWindow(w);
        break;
    }
  }

  static std::array<pc::TextCell, pc::kTextRows * pc::kTextColumns> Screen() { return m().adapter.TextBuffer(); }

  // Hides every shown window from the top down, then shows them again from
  // the bottom up: the screen is composed from scratch.
  void Recompose() {
    for (auto w = shown_.rbegin(); w != shown_.rend(); ++w) textwin::HideWindow(*w);
    for (const TextWindow w : shown_) textwin::ShowWindow(w, false);
  }

  std::mt19937 random_{20240611};
  std::vector<TextWindow> windows_;
  std::vector<TextWindow> shown_;  // bottom first
};

TEST_F(IncrementalScreen, EqualsTheScreenComposedAfresh) {
  for (int scenario = 0; scenario < 40; ++scenario) {
    FreshMachine();
    for (int row = 0; row < pc::kTextRows; ++row)
      for (int column = 0; column < pc::kTextColumns; ++column)
        m().adapter.Cell(row, column) = {static_cast<uint8_t>('A' + (row + column) % 26), 0x4E};
    windows_.clear();
    shown_.clear();
    BuildWindows();
    for (int step = 0; step < 150; ++step) {
      RandomOperation();
      const auto written = Screen();
      Recompose();
      const auto composed = Screen();
      for (int i = 0; i < pc::kTextRows * pc::kTextColumns; ++i) {
        ASSERT_TRUE(written[i].character == composed[i].character && written[i].attribute == composed[i].attribute)
            << "scenario " << scenario << ", step " << step << ", screen row " << i / pc::kTextColumns << ", column "
            << i % pc::kTextColumns;
      }
    }
  }
}

}  // namespace
