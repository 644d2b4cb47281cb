// Word-wrapped text drawn with the kit: which lines, where, in blue.
#include "earthmoon/closing/kit_text_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closing_checks.h"
#include "gkit/font_slots.h"
#include "gkit/kit_modes.h"
#include "gkit/planar_routines.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"

namespace {

using closing_test::KitTextPixels;
using closing_test::PixelSet;

// One wrapping case. The text goes to DrawKitTextBlock with width (characters per line), max_lines
// and gap, and lines holds what must appear, so an empty list means a blank page.
struct BlockCase {
  const char* name;
  const char* text;
  int width, max_lines, gap;
  std::vector<const char*> lines;  // as drawn, from the first baseline down
};

class DrawKitTextBlockTest : public ::testing::TestWithParam<BlockCase> {};

PixelSet PagePixelsOf(int colour) {
  PixelSet pixels;
  const pc::Adapter& adapter = pc::TheMachine().adapter;
  // Walks the whole 640 x 350 page at 80 bytes per row and eight pixels per byte: x 160, y 240 is
  // pixel 0 of byte 240 * 80 + 20 = 19220.
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (adapter.PixelColour(static_cast<uint32_t>(y) * 80 + static_cast<uint32_t>(x) / 8, x % 8) == colour)
        pixels.insert({x, y});
  return pixels;
}

constexpr int kX = 160, kY = 240;

TEST_P(DrawKitTextBlockTest, DrawsTheWrappedLinesInBlueFromTheFirstBaselineDown) {
  const BlockCase& c = GetParam();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  int driver = graph::EGA, mode = graph::EGAHI;
  graph::initgraph(&driver, &mode, "");
  gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(16, 0, 0);
  char font[] = "EGA8X14";
  gkit::LoadFont(0, font);

  earthmoon::DrawKitTextBlock(c.text, kX, kY, c.width, c.max_lines, c.gap);

  PixelSet expected;
  for (size_t k = 0; k < c.lines.size(); ++k) {
    // The first baseline lies 8 below kY, and each later one is 8 + gap further down: gap 4 gives
    // y 248, 260, 272, and gap 10 gives 248, 266, 284.
    const PixelSet line = KitTextPixels(c.lines[k], kX, kY + 8 + (8 + c.gap) * static_cast<int>(k));
    expected.insert(line.begin(), line.end());
  }
  EXPECT_EQ(PagePixelsOf(1), expected);
  // Colour 1 already matches exactly, so if all remaining pixels of the 224000 are colour 0, no
  // stray pixel of a third colour can exist.
  EXPECT_EQ(PagePixelsOf(0).size(), 640u * 350u - expected.size()) << "nothing but the lines";
  graph::closegraph();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrawKitTextBlockTest,
    ::testing::Values(
        BlockCase{"closing_paragraph", "This computer has a coprocessor. Every program that computes with floating-point numbers gains.",
                  40, 6, 4, {"This computer has a coprocessor. Every", "program that computes with", "floating-point numbers gains."}},
        BlockCase{"cut_after_the_last_line", "one two three four five six seven eight", 5, 6, 4,
                  {"one", "two", "three", "four", "five", "six"}},
        BlockCase{"gap_sets_the_spacing", "one two three", 5, 6, 10, {"one", "two", "three"}},
        BlockCase{"line_break_ends_a_line", "first\r\nsecond line", 40, 6, 4, {"first", "second line"}},
        BlockCase{"word_wider_than_the_line_stops", "fits unbreakable after", 6, 6, 4, {"fits"}},
        BlockCase{"empty_text_draws_nothing", "", 40, 6, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
