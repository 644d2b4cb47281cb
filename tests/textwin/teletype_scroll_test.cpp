/*
 * Writes text to windows and scrolls them, then reads the adapter's cells back, so the checks see
 * the screen and not the kit's own records. The teletype tests each create a window, because its
 * size differs between them; the scrolling tests share one with lettered rows. Both table tests
 * call SetUp() again for each case, which resets machine and kit, so the window must be created
 * after that and its handle taken anew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_fixture.h"

namespace {

using textwin::TextWindow;

// A window of 4 rows x 12 columns at the top-left of the screen.
class Teletype : public KitTest {
 protected:
  std::vector<std::string> Rows(int count = 4) {
    std::vector<std::string> rows;
    for (int r = 0; r < count; ++r) rows.push_back(ScreenText(r, 0, 12));
    return rows;
  }
  TextWindow w;
};

struct TeletypeCase {
  const char* name;
  bool word_wrap;
  std::string text;
  std::vector<std::string> rows;
};

TEST_F(Teletype, ControlCharactersWrappingAndScrolling) {
  const std::string blank(12, ' ');
  // Expected rows carry their trailing blanks, since whole strings are compared. In "a\tb" the tab
  // moves from column 1 to 8; after nine letters the next stop, 16, lies outside the 12 columns,
  // so x starts the next row. "hello there " is 12 characters long by itself, so it breaks alike
  // with and without word wrap.
  const TeletypeCase cases[] = {
      {"carriage return", false, "abc\rX", {"Xbc         ", blank, blank, blank}},
      {"line feed keeps the column", false, "ab\ncd", {"ab          ", "  cd        ", blank, blank}},
      {"CR LF", false, "ab\r\ncd", {"ab          ", "cd          ", blank, blank}},
      {"backspace", false, "abc\b\bX", {"aXc         ", blank, blank, blank}},
      {"backspace at column 0", false, "\bX", {"X           ", blank, blank, blank}},
      {"tab stops every 8 columns", false, "a\tb\r\n\tc", {"a       b   ", "        c   ", blank, blank}},
      {"tab past the last stop starts the next row", false, "abcdefghi\tx", {"abcdefghi   ", "x           ", blank, blank}},
      {"text goes on in the next row", false, "0123456789abXY", {"0123456789ab", "XY          ", blank, blank}},
      {"a full last row does not scroll yet", false, "1\r\n2\r\n3\r\n456789abcdef",
       {"1           ", "2           ", "3           ", "456789abcdef"}},
      {"scrolls up at the bottom", false, "1\r\n2\r\n3\r\n4\r\n5", {"2           ", "3           ", "4           ", "5           "}},
      {"line feed on the last row scrolls", false, "1\r\n2\r\n3\r\n4\n", {"2           ", "3           ", "4           ", blank}},
      {"word wrap moves a word that does not fit", true, "hello there world", {"hello there ", "world       ", blank, blank}},
      {"word wrap drops the blank past the row end", true, "abcdefghijkl mn", {"abcdefghijkl", "mn          ", blank, blank}},
      {"word wrap splits a word longer than the row", true, "ab 0123456789abcdef",
       {"ab          ", "0123456789ab", "cdef        ", blank}},
      {"word wrap keeps line breaks", true, "one\r\ntwo three four", {"one         ", "two three   ", "four        ", blank}},
      {"without word wrap words are cut", false, "hello there world", {"hello there ", "world       ", blank, blank}},
      {"without word wrap", false, "hello worlds!", {"hello worlds", "!           ", blank, blank}},
      {"with word wrap", true, "hello worlds!", {"hello       ", "worlds!     ", blank, blank}},
  };
  for (const TeletypeCase& c : cases) {
    SetUp();
    w = ShownWindow(4, 12, 0, 0);
    textwin::SetWordWrap(w, c.word_wrap);
    textwin::TeletypeWrite(w, c.text);
    EXPECT_EQ(Rows(), c.rows) << c.name;
    // Row 4 is the first below the window; text that failed to scroll could spill into it.
    EXPECT_EQ(ScreenText(4, 0, 20), std::string(20, ' ')) << c.name << ": nothing below the window";
  }
}

TEST_F(Teletype, WritesInTheDefaultAttributeAndFreedLinesTakeTheFillAttribute) {
  textwin::SetAttributeEntry(1, 0x07);
  textwin::SetAttributeEntry(8, 0x03);
  w = ShownWindow(2, 12, 0, 0);
  textwin::SetDefaultAttribute(w, 8);
  // The third line forces a scroll in two rows: b moves to row 0 and c takes row 1, where column 1
  // is a freed cell.
  textwin::TeletypeWrite(w, "a\r\nb\r\nc");
  EXPECT_EQ(ScreenText(0, 0, 1), "b");
  EXPECT_EQ(ScreenAttribute(1, 0), 0x03);
  EXPECT_EQ(ScreenAttribute(1, 1), 0x07) << "the line scrolled in is blank in the fill attribute";
}

TEST_F(Teletype, WordWrapLetsADescriptionFitItsWindow) {
  w = ShownWindow(15, 40, 6, 35);
  textwin::SetWordWrap(w, true);
  textwin::TeletypeWrite(w,
                         "The sine of 2000 arguments from 0 to 5 radians is computed and every value is shown "
                         "while it is computed.\r\nThe elapsed time of both runs is compared.");
  // These words take 38 of the 40 columns; after a blank one column is left, too few for
  // "radians".
  EXPECT_EQ(ScreenText(6, 35, 40), "The sine of 2000 arguments from 0 to 5  ");
  EXPECT_EQ(ScreenText(7, 35, 40), "radians is computed and every value is  ");
  EXPECT_EQ(ScreenText(8, 35, 40), "shown while it is computed.             ");
  EXPECT_EQ(ScreenText(9, 35, 40), "The elapsed time of both runs is        ");
  EXPECT_EQ(ScreenText(10, 35, 40), "compared.                               ");
}

// Text is written with entry 8 but the window is created with entry 1, so the attribute tells a
// moved cell from a freed one.
class Scrolling : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    textwin::SetAttributeEntry(1, 0x07);
    textwin::SetAttributeEntry(8, 0x03);
    w = ShownWindow(4, 3, 5, 1);
    textwin::SetDefaultAttribute(w, 8);
    for (int row = 0; row < 4; ++row) textwin::WriteStringAt(w, row, 0, 8, std::string(3, static_cast<char>('a' + row)));
  }
  // One cell stands for its row, as each row holds the same letter three times.
  std::string Column() {
    std::string text;
    for (int r = 5; r < 9; ++r) text += ScreenText(r, 1, 1);
    return text;
  }
  TextWindow w;
};

TEST_F(Scrolling, UpAndDownByLines) {
  struct Case {
    bool up;
    int lines;
    const char* column;
  };
  // Up 3 leaves only d, at the top. Counts from the height, 4, upwards empty the window; zero and
  // a negative count move nothing.
  const Case cases[] = {{true, 1, "bcd "}, {true, 3, "d   "}, {true, 4, "    "}, {true, 1000, "    "},
                        {false, 1, " abc"}, {false, 2, "  ab"}, {false, 4, "    "}, {true, 0, "abcd"},
                        {false, -2, "abcd"}};
  for (const Case& c : cases) {
    SetUp();
    if (c.up) textwin::ScrollWindowUp(w, c.lines);
    else textwin::ScrollWindowDown(w, c.lines);
    EXPECT_EQ(Column(), c.column) << (c.up ? "up " : "down ") << c.lines;
  }
}

TEST_F(Scrolling, FreedLinesAreBlankInTheFillAttribute) {
  textwin::ScrollWindowUp(w, 1);
  EXPECT_EQ(ScreenAttribute(8, 1), 0x07);
  EXPECT_EQ(ScreenAttribute(7, 1), 0x03);
  // The first scroll left b, c, d and a blank row; two lines down give blank, blank, b, c, so b
  // stands in screen row 7 and d is lost.
  textwin::ScrollWindowDown(w, 2);
  EXPECT_EQ(ScreenAttribute(5, 2), 0x07);
  EXPECT_EQ(ScreenAttribute(6, 3), 0x07);
  EXPECT_EQ(ScreenText(7, 1, 3), "bbb");
  EXPECT_EQ(ScreenText(5, 4, 1), " ") << "the cells right of the window are untouched";
}

}  // namespace
