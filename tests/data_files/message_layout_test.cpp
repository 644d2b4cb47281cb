// Every message must fit where the program shows it: a centred text must not
// be wider than its row or window (the program then leaves it out), a menu
// item must stay inside the 50-cell highlight bar, wrapped texts must end
// within their block, and composed lines must fit the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "cp437_text.h"
#include "data_reader.h"
#include "text_wrap.h"

namespace data_files {
namespace {

enum class Shown {
  Line,           // one row of text: no line break, at most `width` characters
  Console,        // written at the top left of a cleared 80 x 25 screen
  GraphicsBlock,  // word-wrapped graphics block: `width` characters, `rows` lines
  Teletype,       // teletype write with word wrap into a window
};

struct Rule {
  int first;
  int last;
  Shown shown;
  int width;
  int rows;
  const char* where;
};

// The console wraps a full 80-column line onto the next row, so 79 is the widest.
constexpr int kConsoleColumns = 79;
constexpr int kConsoleRows = 23;

constexpr Rule kRules[] = {
    {1, 5, Shown::Line, 48, 1, "main menu item: marker, blank and text in the 50-cell bar"},
    {6, 6, Shown::Line, 74, 1, "main menu heading at column (80 - length) / 2 - 3"},
    {7, 7, Shown::Line, 78, 1, "title row at column (80 - length) / 2 - 1; graphics title"},
    {8, 9, Shown::Line, 78, 1, "help row at column (80 - length) / 2 - 1"},
    {10, 15, Shown::Line, 48, 1, "fractal submenu item in the 50-cell bar"},
    {16, 16, Shown::Line, 76, 1, "fractal heading at column (80 - length) / 2 - 2"},
    {17, 17, Shown::Line, 79, 1, "graphics prompt centred on the 640-pixel bottom row"},
    {18, 19, Shown::Console, kConsoleColumns, kConsoleRows, "applications list failure"},
    {20, 22, Shown::Line, 78, 1, "applications list window, 78 columns"},
    {23, 23, Shown::Line, 76, 1, "Escape hint at column (80 - length) / 2 - 2; graphics line"},
    {24, 24, Shown::Line, 79, 1, "first graphics start line"},
    {25, 25, Shown::Line, 73, 1, "calculation title underlined in the 75-column work window"},
    {26, 27, Shown::Line, 79, 1, "mode banner: graphics bottom band, sheet's last row"},
    {28, 29, Shown::Console, kConsoleColumns, kConsoleRows, "start-up check"},
    {30, 30, Shown::Line, 79, 1, "graphics start line"},
    {31, 31, Shown::GraphicsBlock, 65, 10, "Julia set introduction box"},
    {32, 33, Shown::Line, 48, 1, "calculation submenu item in the 50-cell bar"},
    {34, 35, Shown::Line, 78, 1, "not shown"},
    {36, 38, Shown::Line, 48, 1, "calculation submenu item in the 50-cell bar"},
    {39, 39, Shown::Line, 78, 1, "not shown"},
    {40, 42, Shown::Line, 48, 1, "calculation submenu item in the 50-cell bar"},
    {43, 43, Shown::Line, 78, 1, "calculation heading at column (80 - length) / 2 - 1"},
    {44, 44, Shown::Line, 80, 1, "prompt centred on the sheet's last row"},
    // The description window is 15 x 40; a margin keeps the text clear of
    // the last column and the last row, where the window would scroll.
    {45, 51, Shown::Teletype, 38, 13, "calculation description window, 15 x 40"},
    {52, 57, Shown::Line, 73, 1, "calculation title underlined in the 75-column work window"},
    {58, 58, Shown::Console, kConsoleColumns, kConsoleRows, "start-up check"},
    {59, 61, Shown::Line, 25, 1, "time box row, 25 columns"},
    {62, 62, Shown::Line, 78, 1, "not shown"},
    {63, 63, Shown::Line, 25, 1, "time box row, 25 columns"},
    {64, 64, Shown::Line, 25, 1, "after the note in the time box"},
    {65, 65, Shown::Line, 28, 1, "work window row 2 from screen column 6, left of the description frame"},
    {66, 70, Shown::Line, 61, 1, "closing screen line from x 150 in an 8-pixel font"},
    {71, 71, Shown::GraphicsBlock, 40, 6, "closing paragraph"},
    {72, 73, Shown::Line, 79, 1, "graphics prompt centred on the bottom row"},
    // Seven lines would fit the block, but its seventh line falls on the row of message 75.
    {74, 74, Shown::GraphicsBlock, 40, 6, "Earth-Moon mode screen, above the choice lines"},
    {75, 76, Shown::Line, 79, 1, "Earth-Moon choice line"},
    {77, 77, Shown::Console, kConsoleColumns, kConsoleRows - 1, "below the free byte count"},
    {78, 90, Shown::Line, 24, 1, "coprocessor note, followed by message 64 in a time box"},
    {91, 91, Shown::Console, kConsoleColumns, kConsoleRows, "start-up check"},
    {92, 92, Shown::GraphicsBlock, 40, 6, "closing paragraph"},
};

constexpr int kTimeBoxColumns = 25;
constexpr int kGraphicsColumns = 79;  // 8-pixel characters centred in 639 pixels
constexpr std::size_t kLongTimeText = 11;  // HH:MM:SS.CC
constexpr int kFirstNote = 78;
constexpr int kLastNote = 90;
constexpr int kCoprocessorMode = 60;
constexpr int kEmulationMode = 61;

const Rule& RuleFor(int message) {
  for (const Rule& rule : kRules) {
    if (message >= rule.first && message <= rule.last) {
      return rule;
    }
  }
  ADD_FAILURE() << "no layout rule for message " << message;
  return kRules[0];
}

class MessageLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    languages_ = ReadLanguageFiles();
    ASSERT_FALSE(languages_.empty());
    for (const LanguageFile& language : languages_) {
      ASSERT_EQ(language.messages.size(), static_cast<std::size_t>(kMessageCount + 1))
          << language.fileName << ": " << language.error;
    }
  }
  std::vector<LanguageFile> languages_;
};

void CheckConsole(std::string_view text, const Rule& rule) {
  const auto lines = SplitLines(text);
  EXPECT_LE(lines.size(), static_cast<std::size_t>(rule.rows));
  for (std::string_view line : lines) {
    EXPECT_LE(line.size(), static_cast<std::size_t>(rule.width)) << "line: " << line;
  }
}

TEST_F(MessageLayout, EveryMessageFitsWhereItIsShown) {
  for (const LanguageFile& language : languages_) {
    for (int n = 1; n <= kMessageCount; ++n) {
      const Rule& rule = RuleFor(n);
      const std::string& text = language.messages[n];
      SCOPED_TRACE(language.fileName + " message " + std::to_string(n) + " (" + rule.where + ")");
      switch (rule.shown) {
        case Shown::Line:
          EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "holds a line break";
          EXPECT_LE(text.size(), static_cast<std::size_t>(rule.width));
          break;
        case Shown::Console:
          CheckConsole(text, rule);
          break;
        case Shown::GraphicsBlock: {
          const auto lines = BlockLineCount(text, rule.width);
          ASSERT_TRUE(lines.has_value()) << "a word is wider than the block";
          EXPECT_LE(*lines, rule.rows);
          break;
        }
        case Shown::Teletype:
          EXPECT_LE(WordWrapRows(text, rule.width), rule.rows);
          break;
      }
    }
  }
}

TEST_F(MessageLayout, NoMessageStartsOrEndsWithABlank) {
  // Centred texts would be off centre, wrapped ones would gain an empty line.
  for (const LanguageFile& language : languages_) {
    for (int n = 1; n <= kMessageCount; ++n) {
      const std::string& text = language.messages[n];
      SCOPED_TRACE(language.fileName + " message " + std::to_string(n));
      ASSERT_FALSE(text.empty());
      EXPECT_NE(text.front(), ' ');
      EXPECT_NE(text.back(), ' ');
    }
  }
}

TEST_F(MessageLayout, NoMessageHoldsAFormatConversion) {
  // Messages are written as plain strings; a stray '%' would turn into a
  // conversion wherever a text is passed through a formatted print.
  for (const LanguageFile& language : languages_) {
    for (int n = 1; n <= kMessageCount; ++n) {
      EXPECT_EQ(language.messages[n].find('%'), std::string::npos)
          << language.fileName << " message " << n;
    }
  }
}

TEST_F(MessageLayout, TimeLineFitsTheGraphicsScreen) {
  // Message 59, a blank, the mode name, ": " and the long time text.
  for (const LanguageFile& language : languages_) {
    const auto& m = language.messages;
    const std::size_t mode = std::max(m[kCoprocessorMode].size(), m[kEmulationMode].size());
    EXPECT_LE(m[59].size() + 1 + mode + 2 + kLongTimeText, static_cast<std::size_t>(kGraphicsColumns))
        << language.fileName;
  }
}

TEST_F(MessageLayout, NoCoprocessorLineFitsWithEveryNote) {
  // Graphics line: message 60, blank, message 63, blank, note, message 64.
  // Time box: note directly followed by message 64 on one 25-column row.
  for (const LanguageFile& language : languages_) {
    const auto& m = language.messages;
    for (int note = kFirstNote; note <= kLastNote; ++note) {
      SCOPED_TRACE(language.fileName + " note " + std::to_string(note));
      EXPECT_LE(m[kCoprocessorMode].size() + 1 + m[63].size() + 1 + m[note].size() + m[64].size(),
                static_cast<std::size_t>(kGraphicsColumns));
      EXPECT_LE(m[note].size() + m[64].size(), static_cast<std::size_t>(kTimeBoxColumns));
    }
  }
}

}  // namespace
}  // namespace data_files
