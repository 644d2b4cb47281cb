// The Earth-Moon demonstration as the user sees it, driven headless through
// the real binary: the mode screen, the first tumble frame, the star field,
// flight frames, the result screen and the ways back to the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/random.h"
#include "screen_checks.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using earthmoon_test::Box;
using earthmoon_test::CountOf;
using earthmoon_test::DefaultRgb;
using earthmoon_test::DifferencesOutside;
using earthmoon_test::PixelSet;
using earthmoon_test::PixelsOf;
using earthmoon_test::TextPixels;
using fpdemo_test::Image;

// Message numbers count from 1. These texts replace the general test messages of the same numbers,
// so the expected pixels can be worked out from known words.
const std::pair<int, const char*> kDemoTexts[] = {
    {23, "Esc leaves the demonstration"},
    {26, "Coprocessor banner"},
    {27, "Emulation banner"},
    {59, "Elapsed time in"},
    {60, "Coprocessor mode"},
    {61, "Emulation mode"},
    {63, "would take"},
    {64, "."},
    {73, "Press any key to return"},
    {74, "Every frame is computed in floating point, choose who does the arithmetic"},
    {75, "Press 1: coprocessor"},
    {76, "Press 2: software emulation"},
    {83, "a fraction of the time"},
};

// Looks in the replaced texts first and falls back on the general test messages, which gives the
// same text RunDemo writes to the language file.
std::string Message(int n) {
  for (const auto& [number, text] : kDemoTexts)
    if (number == n) return text;
  return fpdemo_test::TestMessages().at(static_cast<size_t>(n - 1));
}

// Language E, past the coprocessor notice, main menu choice 3.
constexpr const char* kToEarthMoon = "E Enter Down Down Enter ";

// Runs the program on a temporary data directory holding the startup file, one language file and,
// if asked for, the picture. The given keys follow those that open the demonstration from the main
// menu. The directory object lives until the function returns, so the files are there for the
// whole run.
fpdemo_test::RunResult RunDemo(const std::string& keys, bool coprocessor = true, bool picture = true) {
  fpdemo_test::TempDir data;
  std::vector<std::string> messages = fpdemo_test::TestMessages();
  for (const auto& [n, text] : kDemoTexts) messages[n - 1] = text;
  data.Write("QEXSTART.TXT", fpdemo_test::StartupFile({fpdemo_test::kEnglish}));
  data.Write("ENGLISH.TXT", fpdemo_test::LanguageFile("ENGLISH.TXT", messages));
  if (picture) {
    std::filesystem::copy_file(std::filesystem::path(FPDEMO_DATA_DIR) / "erthmn00.pcx", data.path() / "erthmn00.pcx");
  }
  fpdemo_test::RunOptions options;
  options.data_dir = data.path();
  // A run still animating when the script ends is stopped by Escape.
  options.keys = kToEarthMoon + keys + " Esc";
  if (!coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

PixelSet Union(std::initializer_list<PixelSet> sets) {
  PixelSet all;
  for (const PixelSet& s : sets) all.insert(s.begin(), s.end());
  return all;
}

const Box kScreen{0, 0, 639, 349};
const Box kArea{1, 21, 638, 328};  // inside the white frame

// The menu is recognised by the demonstration's own entry in the snapshot's text.
bool ShowsMainMenu(const fpdemo_test::Snapshot& snapshot) {
  return snapshot.text.find("Earth-Moon demonstration") != std::string::npos;
}

TEST(EarthMoonModeScreen, ShowsTheExplanationAndTheThreeChoices) {
  const auto result = RunDemo("snap x Space snap Esc snap");
  ASSERT_EQ(result.snapshots.size(), 3u);
  const Image& screen = result.snapshots[0].screen;
  const uint32_t white = DefaultRgb(15);
  EXPECT_EQ(PixelsOf(screen, white, Box{0, 70, 639, 100}),
            Union({TextPixels("Every frame is computed in floating", 160, 78),
                   TextPixels("point, choose who does the arithmetic", 160, 90)}));
  // Centred on the widest of the three lines.
  const int widest = static_cast<int>(std::max({Message(75).size(), Message(76).size(), Message(23).size()})) * 8;
  // The longest line is message 23 with 28 characters, or 224 pixels, so all three start at x =
  // (639 - 224) / 2 = 207.
  const int x = (639 - widest) / 2;
  EXPECT_EQ(PixelsOf(screen, white, Box{0, 140, 639, 200}),
            Union({TextPixels(Message(75), x, 150), TextPixels(Message(76), x, 160), TextPixels(Message(23), x, 170)}));
  // The white pixels of the whole screen equal those of the text area, so nothing white is drawn
  // elsewhere.
  EXPECT_EQ(CountOf(screen, white), CountOf(screen, white, Box{0, 70, 639, 200}));
  EXPECT_EQ(result.snapshots[1].screen.pixels, screen.pixels);  // other keys do nothing
  EXPECT_TRUE(ShowsMainMenu(result.snapshots[2]));             // Escape: back to the menu
}

struct FirstFrameCase {
  const char* name;
  bool coprocessor;
  const char* mode_key;
  int line_colour;
  int banner;  // message in the band above the notice line, 0 for none
};

class FirstTumbleFrame : public ::testing::TestWithParam<FirstFrameCase> {};

TEST_P(FirstTumbleFrame, IsFramedAndDrawnInTheModesColour) {
  const FirstFrameCase& c = GetParam();
  // The first drawing polls the keyboard three times, so the third poll is the moment to take the
  // picture. Without a coprocessor the mode key is empty because the mode screen is not shown.
  const auto result = RunDemo(std::string(c.mode_key) + " poll:3 snap-now", c.coprocessor);
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  const uint32_t white = DefaultRgb(15), yellow = DefaultRgb(14);
  // The frame's corners are (0, 20) and (639, 329). ASSERT ends the test at the first wrong pixel
  // instead of reporting hundreds.
  for (int x = 0; x <= 639; ++x) {
    ASSERT_EQ(screen.Pixel(x, 20), white) << x;
    ASSERT_EQ(screen.Pixel(x, 329), white) << x;
  }
  for (int y = 20; y <= 329; ++y) ASSERT_TRUE(screen.Pixel(0, y) == white && screen.Pixel(639, y) == white) << y;
  // The notice is centred with one pixel more than its characters take: 28 * 8 + 1 = 225 gives x =
  // 207. The banner below is centred without that extra pixel.
  EXPECT_EQ(PixelsOf(screen, white, Box{0, 10, 639, 17}),
            TextPixels(Message(23), (639 - (static_cast<int>(Message(23).size()) * 8 + 1)) / 2, 10));
  const uint32_t line = DefaultRgb(c.line_colour);
  EXPECT_GT(CountOf(screen, line, kArea), 500);
  // Yellow belongs to the coprocessor mode and white to the emulation mode, so the other mode's
  // colour must not occur. kArea leaves out the frame, which is white in both.
  EXPECT_EQ(CountOf(screen, c.line_colour == 14 ? white : yellow, kArea), 0);
  EXPECT_EQ(CountOf(screen, DefaultRgb(8)), 0);  // every erase pass was painted over
  const Box band{0, 331, 639, 338};
  if (c.banner) {
    const std::string text = Message(c.banner);
    EXPECT_EQ(PixelsOf(screen, line, band), TextPixels(text, (639 - static_cast<int>(text.size()) * 8) / 2, 331));
  } else {
    // With no banner, all 8 rows of the band, 331 to 338, must be black.
    EXPECT_EQ(CountOf(screen, 0, band), 640 * 8);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FirstTumbleFrame,
                         ::testing::Values(FirstFrameCase{"coprocessor_chosen", true, "1", 14, 26},
                                           FirstFrameCase{"emulation_chosen", true, "2", 15, 27},
                                           FirstFrameCase{"no_coprocessor", false, "", 15, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the picture the pages stay as they were: the star field is still
// shown when the lead-in starts (3 polls for the first drawing, 4 per frame).
TEST(EarthMoonStarField, HoldsTheStarsOfTheRandomSequenceAndNothingElse) {
  // The 67 polls are 3 for the first drawing and 4 for each of the 16 tumble poses after it: 3 +
  // 16 * 4.
  const auto result = RunDemo("1 poll:67 snap-now", true, false);
  ASSERT_EQ(result.snapshots.size(), 1u);
  // The generator is repeated here from seed 1, so the expected stars do not come from the program
  // under test.
  uint32_t state = 1;
  const auto random = [&state] {
    state = state * 22695477u + 1u;
    return static_cast<int>((state >> 16) & runtime::kRandomMax);
  };
  PixelSet stars;
  for (int k = 0; k < 2000; ++k) {
    // Each star takes two numbers, the row first and then the column; swapping the two calls would
    // give another sky. The quotients can fall just off the screen, as 32640 / 51 = 640 does, and
    // such a star is dropped but still uses up its two numbers.
    const int y = random() / 93, x = random() / 51;
    if (x < 640 && y < 350) stars.insert({x, y});
  }
  const Image& screen = result.snapshots[0].screen;
  // Stars that fall on the same pixel count once in the set, so fewer than 2000 are expected, but
  // not many fewer.
  EXPECT_GT(stars.size(), 1800u);
  EXPECT_EQ(PixelsOf(screen, DefaultRgb(15), kScreen), stars);
  EXPECT_EQ(CountOf(screen, 0), 640 * 350 - static_cast<int>(stars.size()));
}

// The flight starts after 12 610 ms of delays; from then on each frame polls
// once before and three times while drawing the model. A snapshot at the
// start of frame f shows frame f - 1.
std::string AtFlightFrame(int frame) { return "1 delay:12600 poll:" + std::to_string(4 * frame) + " snap-now"; }

// Gives the 7 by 7 pixel square the marker covers in a flight frame. Frame 3 has index 10 and its
// corner at (233, 84); frame 6 reaches the last point, index 13. From index 14 on no marker is
// shown, and the box of -1 says so.
Box MarkerBoxOfFlightFrame(int frame) {
  const int points[][2] = {{143, 94}, {152, 93}, {161, 92}, {170, 91}, {179, 90}, {188, 89}, {197, 88},
                           {206, 87}, {215, 86}, {224, 85}, {233, 84}, {242, 83}, {251, 81}, {251, 79}};
  const int index = (7 + frame) % 25;  // the lead-in leaves the marker at point 7
  if (index >= 14) return Box{-1, -1, -1, -1};
  return Box{points[index][0], points[index][1], points[index][0] + 6, points[index][1] + 6};
}

struct FlightCase {
  int pose;  // the frame shown
  Box model, zoom;
};

class EarthMoonFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(EarthMoonFlight, OnlyTheModelMarkerAndZoomBoxCoverThePicture) {
  const FlightCase& c = GetParam();
  // A snapshot at the start of a frame still shows the one before, so pose 3 is taken at frame 4,
  // after 16 polls.
  const auto result = RunDemo(AtFlightFrame(c.pose + 1));
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  const Image picture = earthmoon_test::PictureScreen();
  const Box marker = MarkerBoxOfFlightFrame(c.pose);
  // Every pixel outside the three boxes must equal the clean picture, so a trail left by an
  // earlier frame would fail here.
  EXPECT_EQ(DifferencesOutside(screen, picture, {c.model, marker, c.zoom}), 0);
  EXPECT_GT(CountOf(screen, DefaultRgb(14), c.model), 20);  // the outline, in yellow
  // With the marker's box no longer excused, differences must appear, which proves that the marker
  // was drawn and not just allowed.
  if (marker.x1 >= 0) {
    EXPECT_GT(DifferencesOutside(screen, picture, {c.model, c.zoom}), 10);
  }
  if (c.zoom.x1 >= 0) {
    // The zoom box without its one pixel border must be entirely black. For pose 8 that is 20 by 7
    // pixels, 140 in all.
    EXPECT_EQ(CountOf(screen, 0, Box{c.zoom.x1 + 1, c.zoom.y1 + 1, c.zoom.x2 - 1, c.zoom.y2 - 1}),
                (c.zoom.x2 - c.zoom.x1 - 1) * (c.zoom.y2 - c.zoom.y1 - 1));
  }
}

const Box kNoBox{-1, -1, -1, -1};

INSTANTIATE_TEST_SUITE_P(Poses, EarthMoonFlight,
                         ::testing::Values(FlightCase{0, {201, 84, 212, 90}, kNoBox},
                                           FlightCase{3, {257, 79, 268, 84}, kNoBox},
                                           FlightCase{6, {331, 93, 355, 103}, kNoBox},
                                           FlightCase{8, {453, 124, 552, 155}, {480, 155, 501, 163}},
                                           FlightCase{9, {551, 112, 639, 218}, {446, 169, 511, 182}}));

TEST(EarthMoonResult, PanelOnTheCleanPictureWithTheTimeAndThePrompt) {
  // The flight's delays end at 13980 ms, so at 14500 ms the result is on the screen and waits for
  // a key.
  const auto result = RunDemo("1 delay:14500 snap-now");
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  // marker_path encloses all the points the marker visits: x from 143 to 251 + 6 = 257 and y from
  // 79 to 94 + 6 = 100.
  const Box panel{200, 265, 525, 327}, prompt{0, 341, 639, 349}, marker_path{143, 79, 257, 100};
  EXPECT_EQ(DifferencesOutside(screen, earthmoon_test::PictureScreen(), {panel, prompt, marker_path}), 0);
  const uint32_t yellow = DefaultRgb(14);
  // Texts are centred in a field 320 pixels wide that starts at x = 205. The time has 8
  // characters, so it starts at (320 - 64) / 2 + 205 = 333.
  const auto centred = [](const std::string& text) { return (320 - static_cast<int>(text.size()) * 8) / 2 + 205; };
  EXPECT_EQ(PixelsOf(screen, yellow, Box{201, 279, 524, 297}),
            Union({TextPixels(Message(59), centred(Message(59)), 279),
                   TextPixels(Message(60), centred(Message(60)), 290)}));
  // The time shown is the sum of the delays, 13980 ms, in minutes, seconds and hundredths.
  EXPECT_EQ(PixelsOf(screen, yellow, Box{201, 301, 524, 308}), TextPixels("00:13.98", centred("00:13.98"), 301));
  EXPECT_GT(CountOf(screen, yellow, Box{201, 312, 524, 319}), 50);  // the exact duration
  EXPECT_EQ(screen.Pixel(200, 265), screen.Pixel(525, 327));       // the outline
  // The strip above the first text row, 324 pixels wide and 13 high, must be black, so the picture
  // does not show through the panel.
  EXPECT_EQ(CountOf(screen, 0, Box{201, 266, 524, 278}), 324 * 13);
}

TEST(EarthMoonResult, WithoutACoprocessorTheEmulationTimeAndTheNoteLine) {
  // No mode key is sent, because without a coprocessor the run starts at once in emulation mode.
  const auto result = RunDemo("delay:14500 snap-now", false);
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  const auto centred = [](const std::string& text) { return (320 - static_cast<int>(text.size()) * 8) / 2 + 205; };
  EXPECT_EQ(PixelsOf(screen, DefaultRgb(15), Box{201, 290, 524, 297}),
            TextPixels(Message(61), centred(Message(61)), 290));
  const std::string note = Message(60) + " " + Message(63) + " " + Message(83) + Message(64);
  const int blanks = 2 * 8;  // the two blanks are not counted in the centring
  // The note has 51 characters, or 408 pixels. Less the two blanks that leaves 392, and x = (639 -
  // 392 - 3) / 2 = 122.
  const int x = (639 - (static_cast<int>(note.size()) * 8 - blanks) - 3) / 2;
  EXPECT_EQ(PixelsOf(screen, DefaultRgb(15), Box{0, 2, 639, 9}), TextPixels(note, x, 2));
}

TEST(EarthMoonResult, AnArrowKeyEndsItWholeSoTheClosingScreenStillWaits) {
  const auto result = RunDemo("1 delay:14500 Down End Enter snap");
  ASSERT_EQ(result.snapshots.size(), 1u) << "the closing screen waited for its key";
  EXPECT_EQ(result.snapshots[0].screen.Pixel(600, 20), DefaultRgb(15)) << "its white page";
}

TEST(EarthMoonEscape, DuringTheFirstDrawingStopsAtOnceAndReturnsToTheMenu) {
  // A full first drawing gives the number of yellow pixels to compare with. The second run sends
  // Escape after the first of the three polls, so part of the model must be there and a clear part
  // must be missing.
  const auto whole = RunDemo("1 poll:3 snap-now");
  const auto result = RunDemo("1 poll:1 Esc snap-now snap");
  ASSERT_EQ(result.snapshots.size(), 2u);
  const uint32_t yellow = DefaultRgb(14);
  const int drawn = CountOf(result.snapshots[0].screen, yellow, kArea);
  EXPECT_GT(drawn, 100);  // the first hull
  EXPECT_LT(drawn, CountOf(whole.snapshots.at(0).screen, yellow, kArea) - 100);
  EXPECT_TRUE(ShowsMainMenu(result.snapshots[1]));
}

TEST(EarthMoonEscape, DuringTheTumbleAndTheFlightReturnsToTheMenu) {
  // Poll 30 lies within the tumble, which lasts 67 polls; 13000 ms lies within the flight, between
  // 12610 and 13980 ms. The two runs also cover both modes.
  for (const char* keys : {"1 poll:30 Esc snap", "2 delay:13000 Esc snap"}) {
    const auto result = RunDemo(keys);
    ASSERT_EQ(result.snapshots.size(), 1u) << keys;
    EXPECT_TRUE(ShowsMainMenu(result.snapshots[0])) << keys;
  }
}

}  // namespace
