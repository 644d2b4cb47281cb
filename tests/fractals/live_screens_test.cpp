// Enter and Escape during a drawing as the screen shows them, with and
// without a coprocessor.
#include <gtest/gtest.h>

#include <string>

#include "fractal_screen.h"
#include "support/menu_keys.h"

namespace fractals_test {
namespace {

using fpdemo_test::Image;
using fpdemo_test::MenuChoice;
using fpdemo_test::RunResult;
using fpdemo_test::ToFractalMenu;

// For the tree, brown and light green are the coprocessor's colours, red and yellow those of
// emulation. Light blue is its background.
constexpr int kLightBlue = 9, kBrown = 6, kLightGreen = 10, kRed = 4, kYellow = 14;

std::string Tree() { return ToFractalMenu() + " " + MenuChoice(kTree); }

// Heading and first item are both required, at their rows in the text screen.
bool ShowsFractalMenu(const fpdemo_test::Snapshot& snapshot) {
  return snapshot.Row(6).find("Message 16") != std::string::npos &&
         snapshot.Row(8).find("Message 10") != std::string::npos;
}

TEST(LiveSwitchScreen, EnterShowsTheEmulationBannerAndTheEndScreenNoTime) {
  // The 50 polls after Enter leave time for the new banner and some branches. Then snap-now
  // captures the unfinished drawing, while the plain snap is taken at the next wait for a key, the
  // end screen.
  const RunResult result = RunFractals(FractalRun(Tree() + " poll:300 Enter poll:50 snap-now snap Enter"));
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  const Image& drawing = result.snapshots[0].screen;
  EXPECT_TRUE(ShowsText(drawing, Centred(10), 341, "Message 27", EgaRgb(kYellow))) << "emulation banner, new leaf colour";
  const Image& end = result.snapshots[1].screen;
  // Rows 0 to 20 hold both top lines, so the text shown there during the drawing must be gone too.
  EXPECT_EQ(CountPixels(end, EgaRgb(kLightBlue), 0, 0, 639, 20), 640 * 21) << "no time line";
  EXPECT_TRUE(ShowsText(end, Centred(10), 341, "Message 17", EgaRgb(15)));
  // What was drawn before the switch keeps its colour, so the finished tree shows both sets.
  for (int colour : {kBrown, kLightGreen, kRed, kYellow})
    EXPECT_GT(CountPixels(end, EgaRgb(colour), 0, 21, 639, 340), 200) << "both colour sets: " << colour;
}

TEST(LiveSwitchScreen, TheModeChosenDuringADrawingStaysForTheNextOne) {
  const RunResult result =
      RunFractals(FractalRun(Tree() + " poll:300 Enter snap Enter " + MenuChoice(kTree) + " snap Enter"));
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  const Image& second = result.snapshots[1].screen;
  EXPECT_TRUE(ShowsText(second, (639 - 8 * (10 + 10 + 19) - 3) / 2, 2, "Message 59 Message 61: 00:00.00 (0.000 ms)",
                        EgaRgb(kYellow)));
  EXPECT_EQ(CountPixels(second, EgaRgb(kBrown), 0, 21, 639, 340), 0) << "drawn in the emulation set throughout";
  EXPECT_GT(CountPixels(second, EgaRgb(kRed), 0, 21, 639, 340), 1000);
}

class EscapeScreen : public ::testing::TestWithParam<int> {};

TEST_P(EscapeScreen, EndsTheDrawingStraightBackToTheSubmenu) {
  const RunResult result =
      RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(GetParam()) + " poll:100 Esc snap"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  EXPECT_TRUE(ShowsFractalMenu(result.snapshots[0])) << "the next wait is the submenu's, not an end screen";
}

// Indexed by the entry number, so the order must follow kHilbert = 0 to kJulia = 4.
constexpr const char* kFigureNames[] = {"hilbert", "tree", "dragon", "fern", "julia"};

INSTANTIATE_TEST_SUITE_P(Figures, EscapeScreen, ::testing::Values(kHilbert, kTree, kDragon, kFern, kJulia),
                         [](const auto& info) { return std::string(kFigureNames[info.param]); });

TEST(EscapeScreen, AtTheJuliaIntroductionNothingIsComputed) {
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(kJulia) + " Esc snap"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  EXPECT_TRUE(ShowsFractalMenu(result.snapshots[0]));
}

TEST(NoCoprocessorScreen, EnterDoesNothingAndNoBannerIsShown) {
  // An undisturbed run gives the picture to compare with; the second run presses Enter in the
  // middle of the same drawing.
  const RunResult plain = RunFractals(FractalRun(Tree() + " snap Enter").WithoutCoprocessor());
  const RunResult pressed =
      RunFractals(FractalRun(Tree() + " poll:300 Enter poll:50 snap-now snap Enter").WithoutCoprocessor());
  ASSERT_EQ(plain.snapshots.size(), 1u) << plain.errors;
  ASSERT_EQ(pressed.snapshots.size(), 2u) << pressed.errors;
  EXPECT_EQ(CountPixels(pressed.snapshots[0].screen, EgaRgb(kLightBlue), 0, 341, 639, 349), 640 * 9) << "no banner";
  // Message 30 stands in the top line here. With a coprocessor that line holds Message 24, and
  // Message 30 comes below it at row 10.
  EXPECT_TRUE(ShowsText(pressed.snapshots[0].screen, Centred(10, 1), 2, "Message 30", EgaRgb(15)));
  // Enter must leave no trace at all: neither colours nor the lines of the end screen may differ.
  EXPECT_TRUE(pressed.snapshots[1].screen.pixels == plain.snapshots[0].screen.pixels);
}

TEST(NoCoprocessorScreen, EndScreenShowsTheEmulationTimeAndTheNote) {
  const RunResult result = RunFractals(FractalRun(Tree() + " snap Enter").WithoutCoprocessor());
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  const Image& end = result.snapshots[0].screen;
  EXPECT_TRUE(ShowsText(end, (639 - 8 * (10 + 10 + 19) - 3) / 2, 2, "Message 59 Message 61: 00:00.00 (0.000 ms)",
                        EgaRgb(kYellow)));
  // The third message depends on the figure: 79 for the tree, where the Julia set has 82. The
  // centring again counts four times ten characters, which gives x = 158.
  EXPECT_TRUE(ShowsText(end, (639 - 8 * 40 - 3) / 2, 12, "Message 60 Message 63 Message 79Message 64", EgaRgb(15)));
}

}  // namespace
}  // namespace fractals_test
