// The closing sequence as the user sees it, driven headless through the real
// binary: emblem frames in flight, the complete closing screen, a key typed
// during the flight, and the end of the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "closing_checks.h"
#include "earthmoon/closing/emblem.h"
#include "support/fixture_files.h"
#include "support/run_fpdemo.h"
#include "support/temp_dir.h"

namespace {

using closing_test::Box;
using closing_test::ColoursIn;
using closing_test::CountOf;
using closing_test::DefaultRgb;
using closing_test::KitTextPixels;
using closing_test::PixelSet;
using closing_test::PixelsOf;
using fpdemo_test::Image;

// Four 8-letter words make a line of 35 characters of the 40 the paragraph
// allows: line k of a paragraph reads "line{k}.w1 line{k}.w2 line{k}.w3 line{k}.w4".
std::string ParagraphLine(int k) {
  std::string line;
  for (int word = 1; word <= 4; ++word) {
    if (word > 1) line += ' ';
    line.append("line").append(std::to_string(k)).append(".w").append(std::to_string(word));
  }
  return line;
}

std::string Paragraph(int lines) {
  std::string text;
  for (int k = 1; k <= lines; ++k) {
    if (k > 1) text += ' ';
    text += ParagraphLine(k);
  }
  return text;
}

// Eight lines with a coprocessor (the last two are cut), three without.
constexpr int kLinesWithCoprocessor = 8;
constexpr int kLinesWithoutCoprocessor = 3;

struct Mode {
  const char* name;
  bool coprocessor;
  int edge_colour;
  int paragraph_lines;
};

void PrintTo(const Mode& mode, std::ostream* os) { *os << mode.name; }

const Mode kWithCoprocessor{"with_coprocessor", true, 14, kLinesWithCoprocessor};
const Mode kWithoutCoprocessor{"without_coprocessor", false, 15, kLinesWithoutCoprocessor};

// Language E, past the coprocessor notice, to the main menu.
std::string ToMenu(const Mode& mode) { return mode.coprocessor ? "E x " : "E Enter "; }
constexpr const char* kExit = "End Enter ";

// `keys` from the main menu on.
fpdemo_test::RunResult RunFromMenu(const Mode& mode, const std::string& keys) {
  fpdemo_test::TempDir data;
  std::vector<std::string> messages = fpdemo_test::TestMessages();
  messages[71 - 1] = Paragraph(kLinesWithCoprocessor);
  messages[92 - 1] = Paragraph(kLinesWithoutCoprocessor);
  data.Write("QEXSTART.TXT", fpdemo_test::StartupFile({fpdemo_test::kEnglish}));
  data.Write("ENGLISH.TXT", fpdemo_test::LanguageFile("ENGLISH.TXT", messages));
  fpdemo_test::RunOptions options;
  options.data_dir = data.path();
  options.keys = ToMenu(mode) + keys;
  if (!mode.coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

// Frame k of the flight is on the screen from the program's show-page
// request 2k + 1 (the library's) on; the kit's request follows.
std::string SnapFrame(int k) { return "page:" + std::to_string(2 * k + 1) + " snap-now "; }

const Box kFlatEmblem{32, 37, 120, 103};

class ClosingScreen : public ::testing::TestWithParam<Mode> {};

TEST_P(ClosingScreen, ShowsTheFlatEmblemTheLinesTheParagraphAndThePromptThenEndsWithAnEmptyTextScreen) {
  const Mode& mode = GetParam();
  const auto result = RunFromMenu(mode, kExit + std::string("snap x"));
  EXPECT_EQ(result.exit_status, 0) << result.errors;
  EXPECT_EQ(result.output, "") << "the text screen is cleared";
  ASSERT_EQ(result.snapshots.size(), 1u);
  const Image& screen = result.snapshots[0].screen;
  const uint32_t white = DefaultRgb(15), black = DefaultRgb(0), blue = DefaultRgb(1), red = DefaultRgb(4);
  const uint32_t edge = DefaultRgb(mode.edge_colour);

  PixelSet lines;
  for (int k = 0; k < 5; ++k) {
    const PixelSet line = KitTextPixels("Message " + std::to_string(66 + k), 150, 40 + 17 * k);
    lines.insert(line.begin(), line.end());
  }
  PixelSet paragraph;
  for (int k = 1; k <= std::min(mode.paragraph_lines, 6); ++k) {
    const PixelSet line = KitTextPixels(ParagraphLine(k), 160, 248 + 12 * (k - 1));
    paragraph.insert(line.begin(), line.end());
  }
  const std::string prompt = "Message 72";
  const PixelSet prompt_pixels = KitTextPixels(prompt, (639 - 8 * static_cast<int>(prompt.size())) / 2, 341);

  const Box right_of_emblem{122, 0, 639, 349}, below_emblem{0, 122, 121, 349};
  PixelSet black_text = PixelsOf(screen, black, right_of_emblem);
  const PixelSet black_below = PixelsOf(screen, black, below_emblem);
  black_text.insert(black_below.begin(), black_below.end());
  EXPECT_EQ(black_text, lines);
  EXPECT_EQ(PixelsOf(screen, blue), paragraph);
  EXPECT_EQ(PixelsOf(screen, red), prompt_pixels);
  // Outside the emblem's box everything else is white.
  const int emblem_area = (kFlatEmblem.x2 - kFlatEmblem.x1 + 1) * (kFlatEmblem.y2 - kFlatEmblem.y1 + 1);
  EXPECT_EQ(CountOf(screen, white) - CountOf(screen, white, kFlatEmblem),
            640 * 350 - emblem_area - static_cast<int>(lines.size() + paragraph.size() + prompt_pixels.size()));

  // The emblem: both pieces black, outlined in the flight's edge colour,
  // with the lens between them and the seam on the diagonal.
  EXPECT_EQ(ColoursIn(screen, kFlatEmblem), (std::set<uint32_t>{black, white, edge}));
  for (const auto& [x, y] : {std::pair{108, 46}, {44, 94}, {60, 50}, {92, 90}}) EXPECT_EQ(screen.Pixel(x, y), black) << x << "," << y;
  EXPECT_EQ(screen.Pixel(76, 70), white) << "the lens";
  for (int x = 32; x <= 120; ++x) EXPECT_EQ(screen.Pixel(x, 37), edge) << x;
  for (const auto& [x, y] : {std::pair{40, 43}, {112, 97}}) EXPECT_EQ(screen.Pixel(x, y), edge) << "the seam at " << x;
}

INSTANTIATE_TEST_SUITE_P(Modes, ClosingScreen, ::testing::Values(kWithCoprocessor, kWithoutCoprocessor),
                         [](const auto& info) { return std::string(info.param.name); });

class EmblemInFlight : public ::testing::TestWithParam<Mode> {};

// Each frame is the emblem's wireframe at its pose: lines between the
// projected corners in the edge colour on black, nothing else.
TEST_P(EmblemInFlight, FramesShowTheWireframeAtTheirPoseInTheEdgeColour) {
  const Mode& mode = GetParam();
  const std::vector<int> frames = {0, 10, 23, 35};
  std::string keys;
  for (int k : frames) keys += SnapFrame(k);
  const auto result = RunFromMenu(mode, kExit + keys + "snap x");
  ASSERT_EQ(result.snapshots.size(), frames.size() + 1);
  const uint32_t black = DefaultRgb(0), edge = DefaultRgb(mode.edge_colour);
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(frames[i]));
    const Image& screen = result.snapshots[i].screen;
    EXPECT_EQ(ColoursIn(screen), (std::set<uint32_t>{black, edge}));
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const auto& corner : closing_test::ProjectedCorners(earthmoon::EmblemPoses()[frames[i]])) {
      left = std::min(left, corner.x), right = std::max(right, corner.x);
      top = std::min(top, corner.y), bottom = std::max(bottom, corner.y);
      const int x = static_cast<int>(corner.x), y = static_cast<int>(corner.y);
      if (x < 1 || x > 638 || y < 1 || y > 348) continue;
      EXPECT_GT(CountOf(screen, edge, Box{x - 1, y - 1, x + 1, y + 1}), 0) << "corner at " << x << "," << y;
    }
    const Box around{std::max(0, static_cast<int>(left) - 1), std::max(0, static_cast<int>(top) - 1),
                     std::min(639, static_cast<int>(right) + 1), std::min(349, static_cast<int>(bottom) + 1)};
    EXPECT_EQ(CountOf(screen, edge, around), CountOf(screen, edge)) << "edges only between the corners";
    EXPECT_GT(CountOf(screen, edge), 300);
  }
  EXPECT_NE(result.snapshots[1].screen.pixels, result.snapshots[2].screen.pixels);
}

INSTANTIATE_TEST_SUITE_P(Modes, EmblemInFlight, ::testing::Values(kWithCoprocessor, kWithoutCoprocessor),
                         [](const auto& info) { return std::string(info.param.name); });

// A key typed during the flight waits in the keyboard buffer: the closing
// screen is complete when it is read, and the program ends at once.
TEST(ClosingScreenKeys, AKeyTypedDuringTheFlightEndsTheScreenTheMomentItIsComplete) {
  const auto reference = RunFromMenu(kWithCoprocessor, kExit + std::string("snap x"));
  ASSERT_EQ(reference.snapshots.size(), 1u);
  const auto result = RunFromMenu(kWithCoprocessor, kExit + std::string("page:21 x snap-now"));
  EXPECT_EQ(result.exit_status, 0) << "no wait: an exhausted script would end a wait with status 3";
  EXPECT_EQ(result.output, "");
  ASSERT_EQ(result.snapshots.size(), 1u);
  EXPECT_EQ(result.snapshots[0].screen.pixels, reference.snapshots[0].screen.pixels);
}

// Emulation chosen in the Earth-Moon demonstration, left with Escape: the
// closing screen is still the coprocessor's, yellow edges and message 71.
TEST(ClosingScreenModes, IsTheCoprocessorsAfterEmulationWasChosen) {
  const auto reference = RunFromMenu(kWithCoprocessor, kExit + std::string("snap x"));
  const auto result = RunFromMenu(kWithCoprocessor, "Down Down Enter 2 poll:5 Esc " + std::string(kExit) + "snap x");
  EXPECT_EQ(result.exit_status, 0);
  ASSERT_EQ(result.snapshots.size(), 1u);
  ASSERT_EQ(reference.snapshots.size(), 1u);
  EXPECT_EQ(result.snapshots[0].screen.pixels, reference.snapshots[0].screen.pixels);
}

}  // namespace
