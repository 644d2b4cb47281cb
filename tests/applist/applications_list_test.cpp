// The applications list viewer, driven through the real binary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../frame/screen_expectations.h"
#include "frame/program_state.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using fpdemo_test::ExpectAttributes;
using fpdemo_test::ExpectedScreen;
using fpdemo_test::Snapshot;
using fpdemo_test::TempDir;

// The nine other rows are 0 to 4 above the list and 21 to 24 below it, so the list takes screen
// rows 5 to 20.
constexpr int kListRows = 16;  // 25 - 9
constexpr int kFirstListRow = 5;
// Attribute bytes hold the background in the high half and the ink in the low half: 0x4F is bright
// white on red, 0x03 cyan on black.
constexpr uint8_t kFrameColour = 0x07;
constexpr uint8_t kPanelTextColour = 0x0F;
constexpr uint8_t kListTextColour = 0x03;
constexpr uint8_t kHighlightColour = 0x4F;

// The viewer with `list` as APPLLST.TXT after `keys`, as the snapshot taken while it waits.
Snapshot ViewerAfter(const std::string& list, const std::string& keys) {
  // Must stay in scope until the run is over, since the program reads its data files from this
  // directory.
  TempDir data;
  fpdemo_test::WriteDataFiles(data);
  data.Write("APPLLST.TXT", list);
  const fpdemo_test::RunResult run = fpdemo_test::RunFpdemo({.data_dir = data.path(), .keys = "E x Enter " + keys + " snap"});
  EXPECT_EQ(run.exit_status, 3) << run.errors;
  // ADD_FAILURE marks the test as failed without leaving it, and an ASSERT macro cannot be used in
  // a function that returns a value. The empty snapshot avoids indexing an empty list, but the
  // caller's own checks still run on it.
  if (run.snapshots.size() != 1) {
    ADD_FAILURE() << "expected one snapshot, got " << run.snapshots.size();
    return {};
  }
  return run.snapshots[0];
}


// Frames, panels, title and notice rows around the list window.
ExpectedScreen ViewerFrame() {
  ExpectedScreen screen;
  // A notice of 30 characters would start at column (80 - 30) / 2 - 1 = 24.
  const int notice_column = (80 - static_cast<int>(std::strlen(frame::kNoticeLine))) / 2 - 1;
  screen.Text(0, 26, "Test title of the program").Text(24, notice_column, frame::kNoticeLine);
  // Draws one horizontal frame line across the 80 columns: the end pieces at 0 and 79, the fill
  // from 1 to 78.
  auto line = [&screen](int row, char32_t left, char32_t fill, char32_t right) {
    screen.Character(row, 0, left).Character(row, 79, right);
    for (int column = 1; column < 79; ++column) screen.Character(row, column, fill);
  };
  line(1, U'╔', U'═', U'╗');
  line(4, U'╟', U'─', U'╢');
  line(21, U'╟', U'─', U'╢');
  line(23, U'╚', U'═', U'╝');
  for (int row : {2, 3, 22}) screen.Character(row, 0, U'║').Character(row, 79, U'║');
  for (int row = kFirstListRow; row < kFirstListRow + kListRows; ++row) screen.Character(row, 0, U'║').Character(row, 79, U'║');
  // "List title" (10) centred in 78 columns: (78 - 10) / 2 = 34; "List key help" (13): 32.
  screen.Text(2, 1 + 34, "List title").Text(3, 1, "Second list title row").Text(22, 1 + 32, "List key help");
  return screen;
}

ExpectedScreen ViewerShowing(int first_line, int line_count) {
  ExpectedScreen screen = ViewerFrame();
  for (int row = 0; row < kListRows && first_line + row < line_count; ++row) {
    screen.Text(kFirstListRow + row, 1, "Line " + std::to_string(first_line + row + 1));
  }
  return screen;
}

TEST(ApplicationsListTest, ThreeFramedWindowsAndTheFirstPage) {
  const Snapshot viewer = ViewerAfter(fpdemo_test::ListFile(40), "");
  ViewerShowing(0, 40).ExpectMatches(viewer);
  ExpectAttributes(viewer, 1, 0, 80, kFrameColour);
  ExpectAttributes(viewer, 21, 0, 80, kFrameColour);
  // The column is the frame's one plus the centring offset: 1 + 34 = 35 for the 10 characters of
  // the title, and 1 + 32 = 33 for the 13 of the key help.
  ExpectAttributes(viewer, 2, 35, 10, kPanelTextColour);
  ExpectAttributes(viewer, 3, 1, 21, kPanelTextColour);
  ExpectAttributes(viewer, 22, 33, 13, kPanelTextColour);
  ExpectAttributes(viewer, kFirstListRow, 1, 78, kHighlightColour);
  ExpectAttributes(viewer, kFirstListRow + 1, 1, 6, kListTextColour);
  ExpectAttributes(viewer, kFirstListRow + 15, 1, 7, kListTextColour);
}

TEST(ApplicationsListTest, ListTextIsCyanAndTheHighlightWhiteOnRed) {
  const Snapshot viewer = ViewerAfter(fpdemo_test::ListFile(40), "");
  constexpr uint32_t kCyan = 0x00AAAA, kRed = 0xAA0000, kWhite = 0xFFFFFF;
  bool cyan_ink = false, white_ink = false;
  for (int y = 0; y < 14; ++y) {
    for (int x = 8; x < 8 * 7; ++x) {
      cyan_ink |= viewer.screen.Pixel(x, (kFirstListRow + 1) * 14 + y) == kCyan;
      white_ink |= viewer.screen.Pixel(x, kFirstListRow * 14 + y) == kWhite;
    }
  }
  EXPECT_TRUE(cyan_ink);
  EXPECT_TRUE(white_ink);
  EXPECT_EQ(viewer.screen.Pixel(8 * 70, kFirstListRow * 14), kRed) << "the highlight runs the window's width";
}

// One browsing run: a list of `lines` lines, the keys pressed in it, and the page and highlight
// expected afterwards. Both `top` and `row` count from 0, so the highlighted line is top + row.
struct BrowseCase {
  const char* name;
  int lines;
  std::string keys;
  int top;  // line shown on the window's first row
  int row;  // highlighted window row
};

// Each key is followed by a space, so results can be joined with each other or with further key
// names: Times("Down", 2) + "PgDn" gives "Down Down PgDn".
std::string Times(const char* key, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += std::string(key) + " ";
  return out;
}

class BrowseTest : public testing::TestWithParam<BrowseCase> {};

// Compares the whole screen's text first, then the colours row by row, so a wrong page and a
// misplaced highlight are reported separately.
TEST_P(BrowseTest, ShowsThePageAndHighlightsTheRow) {
  const BrowseCase& c = GetParam();
  const Snapshot viewer = ViewerAfter(fpdemo_test::ListFile(c.lines), c.keys);
  ViewerShowing(c.top, c.lines).ExpectMatches(viewer);
  for (int row = 0; row < kListRows && c.top + row < c.lines; ++row) {
    const int length = static_cast<int>(("Line " + std::to_string(c.top + row + 1)).size());
    if (row == c.row) ExpectAttributes(viewer, kFirstListRow + row, 1, 78, kHighlightColour);
    else ExpectAttributes(viewer, kFirstListRow + row, 1, length, kListTextColour);
  }
}

INSTANTIATE_TEST_SUITE_P(
    LongList, BrowseTest,
    testing::Values(BrowseCase{"Start", 40, "", 0, 0}, BrowseCase{"Down", 40, "Down", 0, 1},
                    BrowseCase{"DownToBottomRow", 40, Times("Down", 15), 0, 15},
                    BrowseCase{"DownOnBottomRowScrolls", 40, Times("Down", 16), 1, 15},
                    BrowseCase{"ScrollingStopsAtTheLastLine", 40, Times("Down", 45), 24, 15},
                    BrowseCase{"UpToTopRow", 40, Times("Down", 16) + Times("Up", 15), 1, 0},
                    BrowseCase{"UpOnTopRowScrollsBack", 40, Times("Down", 17) + Times("Up", 18), 0, 0},
                    BrowseCase{"PgDn", 40, "PgDn", 16, 0}, BrowseCase{"PgDnToLastPage", 40, "PgDn PgDn", 24, 0},
                    BrowseCase{"PgDnOnLastPage", 40, "PgDn PgDn Down PgDn", 24, 1},
                    BrowseCase{"PgUpByAPage", 40, "PgDn PgDn PgUp", 8, 0},
                    BrowseCase{"PgUpToTheTop", 40, "PgDn PgDn PgUp PgUp", 0, 0},
                    BrowseCase{"PgUpFromHPlusOneGoesToLine1", 40, Times("Down", 16) + "PgDn PgUp", 1, 0},
                    BrowseCase{"PgUpFromHGoesToLine0", 40, "PgDn PgUp", 0, 0},
                    BrowseCase{"CtrlEnd", 40, "C-End", 24, 15}, BrowseCase{"CtrlHome", 40, "C-End Down C-Home", 0, 0},
                    BrowseCase{"HomeMovesOnlyTheHighlight", 40, "PgDn Down Down Home", 16, 0},
                    BrowseCase{"End", 40, "PgDn End", 16, 15},
                    BrowseCase{"OtherKeysIgnored", 40, "Down Down x Enter Left F1 Tab", 0, 2}),
    [](const testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.name); });

// Lists that fit in the window keep top at 0 whatever the key. With 5 lines the highlight stops at
// row 4, not on the window's bottom row; 16 lines fill the window exactly and are the largest list
// that does not scroll.
INSTANTIATE_TEST_SUITE_P(
    ShortList, BrowseTest,
    testing::Values(BrowseCase{"EndStopsAtTheLastLine", 5, "End", 0, 4},
                    BrowseCase{"DownStopsAtTheLastLine", 5, Times("Down", 8), 0, 4},
                    BrowseCase{"PgDnDoesNothing", 5, "Down Down PgDn", 0, 2},
                    BrowseCase{"CtrlEndGoesToTheLastLine", 5, "C-End", 0, 4},
                    BrowseCase{"UpOnTopDoesNothing", 5, "Up", 0, 0},
                    BrowseCase{"ExactlyAWindowNeverScrolls", 16, Times("Down", 20), 0, 15},
                    BrowseCase{"ExactlyAWindowCtrlEnd", 16, "C-End", 0, 15}),
    [](const testing::TestParamInfo<BrowseCase>& info) { return std::string(info.param.name); });

// The line has 100 characters for 78 columns: 77 of them show as x in columns 1 to 77, and the
// final Z stands in column 78. Down has no second line to go to, so the text must look the same
// after it.
TEST(ApplicationsListTest, LongLineShowsItsLastCharacterInTheLastColumn) {
  const Snapshot viewer = ViewerAfter(std::string(99, 'x') + "Z\r\n", "Down");
  ExpectedScreen screen = ViewerFrame();
  screen.Text(kFirstListRow, 1, std::string(77, 'x')).Character(kFirstListRow, 78, U'Z');
  screen.ExpectMatches(viewer);
}

// A line ends at the carriage return and the character after it is dropped, whatever it is, so the
// X is lost just as a line feed would be. The expected screen has no text for the last piece,
// which lacks a carriage return. Byte 1 shows as its code page 437 symbol.
TEST(ApplicationsListTest, ShowsLinesAsCutAndControlCharactersAsSymbols) {
  const Snapshot viewer = ViewerAfter("first\rXsecond\r\n\x01 smile\r\nno carriage return", "");
  ExpectedScreen screen = ViewerFrame();
  screen.Text(kFirstListRow, 1, "first").Text(kFirstListRow + 1, 1, "second");
  screen.Character(kFirstListRow + 2, 1, U'☺').Text(kFirstListRow + 2, 2, " smile");
  screen.ExpectMatches(viewer);
}

// PgDn comes first so that Escape is pressed in a list that has already been paged.
TEST(ApplicationsListTest, EscapeReturnsToTheMainMenu) {
  const Snapshot menu = ViewerAfter(fpdemo_test::ListFile(40), "PgDn Esc");
  EXPECT_EQ(menu.Row(6).substr(28, 17), "Main menu heading");
  EXPECT_EQ(menu.Cells(8).substr(26, 17), U"Applications list");
  // 0x04 is the value BuildMainWindow gives the highlight entry; column 24 is two cells left of
  // the item's text, so the bar is wider than the words.
  EXPECT_EQ(menu.Attribute(8, 24), 0x04) << "the bar is back on the first item";
}

}  // namespace
