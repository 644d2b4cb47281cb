// Figures as the screen shows them, the end screen, and the same pictures
// with all arithmetic emulated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fractal_screen.h"
#include "support/menu_keys.h"

namespace fractals_test {
namespace {

using fpdemo_test::Image;
using fpdemo_test::MenuChoice;
using fpdemo_test::RunResult;
using fpdemo_test::ToFractalMenu;

// "Message 59", " ", the mode text, ": " and the time, centred on the widths
// of the message 59, the mode text and the time only.
const std::string kTimeLine = "Message 59 Message 60: 00:00.00 (0.000 ms)";
const int kTimeLineX = (639 - 8 * (10 + 10 + 19) - 3) / 2;

struct FigureScreen {
  const char* name;
  int entry;
  int banner_colour;  // of the start banner and the end screen's time line
  int background;
  std::vector<int> colours;  // of the figure, with a coprocessor
  int first_x, first_y;      // a pixel of the first segment or point
};

std::string EndScreenKeys(int entry) { return ToFractalMenu() + " " + MenuChoice(entry) + " snap Enter"; }

class Figure : public ::testing::TestWithParam<FigureScreen> {};

TEST_P(Figure, EndScreenShowsTheFigureTheTimeAndThePrompt) {
  const FigureScreen& c = GetParam();
  const RunResult result = RunFractals(FractalRun(EndScreenKeys(c.entry)));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  const Image& screen = result.snapshots[0].screen;
  EXPECT_TRUE(ShowsText(screen, kTimeLineX, 2, kTimeLine, EgaRgb(c.banner_colour)));
  EXPECT_TRUE(ShowsText(screen, Centred(10), 341, "Message 17", EgaRgb(15)));
  EXPECT_EQ(CountPixels(screen, EgaRgb(c.background), 0, 10, 639, 20), 640 * 11) << "the second top line is clear";
  for (int colour : c.colours) EXPECT_GT(CountPixels(screen, EgaRgb(colour), 0, 21, 639, 340), 500) << colour;
}

TEST_P(Figure, FirstSegmentIsOnTheScreenWhileDrawing) {
  const FigureScreen& c = GetParam();
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(c.entry) + " poll:10 snap-now"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  EXPECT_EQ(result.snapshots[0].screen.Pixel(c.first_x, c.first_y), EgaRgb(c.colours[0]));
}

TEST_P(Figure, EmulatedArithmeticGivesTheSamePictureBitForBit) {
  const FigureScreen& c = GetParam();
  const RunResult coprocessor = RunFractals(FractalRun(EndScreenKeys(c.entry)));
  const RunResult emulated = RunFractals(FractalRun(EndScreenKeys(c.entry)).Emulated());
  ASSERT_EQ(coprocessor.snapshots.size(), 1u);
  ASSERT_EQ(emulated.snapshots.size(), 1u);
  EXPECT_TRUE(coprocessor.snapshots[0].screen.pixels == emulated.snapshots[0].screen.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, Figure,
    ::testing::Values(
        // The Hilbert curve's first segment runs up from screen (120, 316).
        FigureScreen{"hilbert", kHilbert, 14, 0, {14}, 120, 311},
        // The trunk, 21 pixels wide round column 320.
        FigureScreen{"tree", kTree, 10, 9, {6, 10}, 330, 300},
        // The twin dragon's first segment: (-150, -25) to (-150, -29), screen column 170.
        FigureScreen{"dragon", kDragon, 3, 0, {12, 3}, 170, 192},
        // The fern's first point.
        FigureScreen{"fern", kFern, 10, 1, {10}, 269, 262}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FigureScreen, AnArrowKeyEndsTheEndScreenWholeSoTheNextEndScreenWaitsToo) {
  const std::string hilbert = std::string(" ") + MenuChoice(kHilbert) + " snap";
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + hilbert + " Down" + hilbert + " Enter"));
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  for (const auto& snapshot : result.snapshots) {
    EXPECT_TRUE(ShowsText(snapshot.screen, Centred(10), 341, "Message 17", EgaRgb(15)));
  }
}

TEST(FigureScreen, StartLinesAndBannerWhileTheTreeGrows) {
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(kTree) + " poll:50 snap-now"));
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  EXPECT_TRUE(ShowsText(screen, Centred(10), 2, "Message 24", EgaRgb(15)));
  EXPECT_TRUE(ShowsText(screen, Centred(10, 2), 10, "Message 30", EgaRgb(15)));
  EXPECT_TRUE(ShowsText(screen, Centred(10), 341, "Message 26", EgaRgb(10))) << "coprocessor banner, leaf colour";
  EXPECT_EQ(screen.Pixel(100, 250), EgaRgb(9)) << "the left branches are not grown yet";
}

TEST(FigureScreen, TheTreeTrunkIs21PixelsWideAndItsFootIsNotPlotted) {
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(kTree) + " poll:1 snap-now"));
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  EXPECT_EQ(CountPixels(screen, EgaRgb(6), 300, 300, 340, 300), 21);
  EXPECT_EQ(screen.Pixel(309, 300), EgaRgb(9));
  EXPECT_EQ(screen.Pixel(331, 300), EgaRgb(9));
  EXPECT_EQ(screen.Pixel(320, 341), EgaRgb(9)) << "the foot at row 341 is the start point";
  EXPECT_EQ(CountPixels(screen, EgaRgb(6), 320, 284, 320, 345), 340 - 284 + 1);
}

TEST(FigureScreen, TheDragonBannerTakesTheSecondCurvesColour) {
  const RunResult result = RunFractals(FractalRun(ToFractalMenu() + " " + MenuChoice(kDragon) + " poll:5000 snap-now"));
  ASSERT_EQ(result.snapshots.size(), 1u);
  EXPECT_TRUE(ShowsText(result.snapshots[0].screen, Centred(10), 341, "Message 26", EgaRgb(3)));
}

}  // namespace
}  // namespace fractals_test
