// The Julia set demonstration on the screen: its introduction over the
// picture (or the loader's messages), its palette and its end screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fractal_screen.h"
#include "support/menu_keys.h"
#include "support/temp_dir.h"

namespace fractals_test {
namespace {

using fpdemo_test::Image;
using fpdemo_test::MenuChoice;
using fpdemo_test::RunResult;
using fpdemo_test::ToFractalMenu;

std::string Julia() { return ToFractalMenu() + " " + MenuChoice(kJulia); }

// The screen colour of entry j of the committed picture's palette: each
// level reduced to 0-3 and shown at a third of full intensity per step.
uint32_t PictureRgb(int j) {
  const std::string pcx = fpdemo_test::ReadFile(std::filesystem::path(FPDEMO_DATA_DIR) / "mandel00.pcx");
  uint32_t rgb = 0;
  // A PCX header holds its 16 colours as red, green and blue bytes from offset 16. Dividing by 85
  // leaves a level of 0 to 3: a byte of 200 gives 2 and is shown as 170. The inner cast to uint8_t
  // keeps bytes above 127 from turning negative where char is signed.
  for (int k = 0; k < 3; ++k) rgb = (rgb << 8) | static_cast<uint32_t>(static_cast<uint8_t>(pcx.at(16 + 3 * j + k)) / 85 * 85);
  return rgb;
}

TEST(JuliaScreen, IntroductionBoxOverThePicture) {
  const RunResult result = RunFractals(FractalRun(Julia() + " snap Enter"));
  ASSERT_GE(result.snapshots.size(), 1u) << result.errors;
  const Image& intro = result.snapshots[0].screen;
  // The counts equal the full length of each edge, so the outline may have no holes: columns 65 to
  // 590 are 526 pixels, and rows 115 to 220 are 106.
  EXPECT_EQ(CountPixels(intro, PictureRgb(15), 65, 115, 590, 115), 526) << "outlined in colour 15";
  EXPECT_EQ(CountPixels(intro, PictureRgb(15), 65, 115, 65, 220), 106);
  EXPECT_TRUE(ShowsText(intro, 70, 121, "Message 31", PictureRgb(7)));
  // The rectangle lies one pixel inside the outline. The text starts at row 121 and is 8 rows
  // high, so it ends at row 128, above this area.
  EXPECT_EQ(CountPixels(intro, PictureRgb(0), 66, 130, 589, 219), 524 * 90) << "filled in colour 0 below the text";
  std::set<uint32_t> picture_colours;
  // Every seventh column is enough for a rough count of colours and keeps the scan short.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 640; x += 7) picture_colours.insert(intro.Pixel(x, y));
  EXPECT_GE(picture_colours.size(), 6u) << "the picture above the box";
}

// A picture that is not a regular file is missing, and is never waited for.
class UnreadablePicture : public testing::TestWithParam<bool> {};

TEST_P(UnreadablePicture, IsReportedMissingAtTheCursorAndTheDemonstrationGoesOn) {
  // The first snap shows the introduction with the loader's message, the second the end screen
  // after the computation.
  FractalRun run(Julia() + " snap Enter snap Enter");
  // Opening a FIFO for reading normally blocks until something opens it for writing, so a loader
  // that did not check the file type first would hang here.
  const RunResult result = RunFractals(GetParam() ? run.WithPictureAsFifo() : run.WithoutPicture());
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  // The loader's message is in the 14-row font, at the start of the second text row, whereas the
  // introduction below it uses the 8-row font.
  EXPECT_TRUE(ShowsText(result.snapshots[0].screen, 0, 14, "Can't find mandel00.pcx.", EgaRgb(7), 14));
  EXPECT_TRUE(ShowsText(result.snapshots[0].screen, 70, 121, "Message 31", EgaRgb(7)));
  EXPECT_TRUE(ShowsText(result.snapshots[1].screen, Centred(10), 341, "Message 17", EgaRgb(15)));
}

INSTANTIATE_TEST_SUITE_P(JuliaScreen, UnreadablePicture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fifo" : "Absent"; });

TEST(JuliaScreen, AFileThatIsNotPcxIsReported) {
  // A PCX file begins with a byte of 10, and these bytes do not.
  const RunResult result = RunFractals(FractalRun(Julia() + " snap Enter").WithPictureBytes("BM not a picture"));
  ASSERT_GE(result.snapshots.size(), 1u) << result.errors;
  EXPECT_TRUE(ShowsText(result.snapshots[0].screen, 0, 14, "mandel00.pcx is not a valid ZSoft file.", EgaRgb(7), 14));
}

TEST(JuliaScreen, EndScreenShowsTheSetInTheWarmPaletteAndTheTime) {
  const RunResult result = RunFractals(FractalRun(Julia() + " Enter snap Enter"));
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  const Image& end = result.snapshots[0].screen;
  EXPECT_EQ(end.Pixel(0, 10), 0x000000u) << "the first pixel escapes";
  // Palette registers 1 to 6: 46, 38, 62, 54, 55, 63.
  for (uint32_t rgb : {0xFFAA55u, 0xFFAA00u, 0xFFFF55u, 0xFFFF00u, 0xFFFFAAu, 0xFFFFFFu})
    EXPECT_GT(CountPixels(end, rgb, 0, 21, 639, 340), 0) << std::hex << rgb;
  EXPECT_TRUE(ShowsText(end, (639 - 8 * (10 + 10 + 19) - 3) / 2, 2, "Message 59 Message 60: 00:00.00 (0.000 ms)",
                        0xFFFFFF));
}

TEST(JuliaScreen, RunsOnTheCoprocessorEvenAfterEmulationWasChosen) {
  const std::string tree_switched = ToFractalMenu() + " " + MenuChoice(kTree) + " poll:300 Enter snap Enter ";
  const RunResult result = RunFractals(FractalRun(tree_switched + MenuChoice(kJulia) + " Enter snap Enter"));
  ASSERT_EQ(result.snapshots.size(), 2u) << result.errors;
  EXPECT_TRUE(ShowsText(result.snapshots[1].screen, (639 - 8 * (10 + 10 + 19) - 3) / 2, 2,
                        "Message 59 Message 60: 00:00.00 (0.000 ms)", 0xFFFF55))
      << "coprocessor mode, in the yellow of a start in emulation";
}

TEST(JuliaScreen, WithoutACoprocessorTheTimeHasHoursAndTheNoteFollows) {
  const RunResult result = RunFractals(FractalRun(Julia() + " Enter snap Enter").WithoutCoprocessor());
  ASSERT_EQ(result.snapshots.size(), 1u) << result.errors;
  const Image& end = result.snapshots[0].screen;
  // The hours make the time 22 characters long instead of 19, which moves the line left from x =
  // 162 to x = 150.
  EXPECT_TRUE(ShowsText(end, (639 - 8 * (10 + 10 + 22) - 3) / 2, 2, "Message 59 Message 61: 00:00:00.00 (0.000 ms)",
                        0xFFFF55));
  // The 40 cells are four messages of ten characters. The two blanks between them are not counted
  // in the centring, so the line starts at 158 although it is 42 characters long.
  EXPECT_TRUE(ShowsText(end, (639 - 8 * 40 - 3) / 2, 12, "Message 60 Message 63 Message 82Message 64", 0xFFFFFF));
}

TEST(JuliaScreen, EmulatedArithmeticGivesTheSamePictureBitForBit) {
  const RunResult coprocessor = RunFractals(FractalRun(Julia() + " Enter snap Enter"));
  const RunResult emulated = RunFractals(FractalRun(Julia() + " Enter snap Enter").Emulated());
  ASSERT_EQ(coprocessor.snapshots.size(), 1u);
  ASSERT_EQ(emulated.snapshots.size(), 1u);
  // The whole screen is compared, so the time line must agree as well as the set.
  EXPECT_TRUE(coprocessor.snapshots[0].screen.pixels == emulated.snapshots[0].screen.pixels);
}

}  // namespace
}  // namespace fractals_test
