#include "demoscreen/graphics_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"

namespace {

std::vector<std::string> Lines(std::string_view text, int width) {
  demoscreen::LineWrap wrap{text};
  std::vector<std::string> lines;
  std::string_view line;
  while (demoscreen::BreakLine(wrap, width, line)) lines.emplace_back(line);
  return lines;
}

struct BreakCase {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> lines;
};

class BreakLineTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakLineTest, TakesLinesOfAtMostWidthCharacters) {
  const BreakCase& c = GetParam();
  EXPECT_EQ(Lines(c.text, c.width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BreakLineTest,
    ::testing::Values(
        BreakCase{"fits", "short text", 20, {"short text"}},
        BreakCase{"wraps_at_last_blank", "one two three four", 9, {"one two", "three", "four"}},
        BreakCase{"blank_just_past_width", "abcde fgh", 5, {"abcde", "fgh"}},
        BreakCase{"carriage_return_line_feed", "first\r\nsecond", 20, {"first", "second"}},
        BreakCase{"ending_in_cr_lf_gives_no_empty_line", "only line\r\n", 20, {"only line"}},
        BreakCase{"carriage_return_at_the_end", "last\r", 20, {"last"}},
        BreakCase{"empty_line_between", "a\r\n\r\nb", 20, {"a", "", "b"}},
        BreakCase{"word_longer_than_width_stops", "tiny enormousword after", 6, {"tiny"}},
        BreakCase{"leading_blank_only", " abcdefgh", 4, {}},
        BreakCase{"empty_text", "", 10, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BreakLine, LeavesTheTextAsItWas) {
  const std::string text = "alpha beta gamma";
  EXPECT_EQ(Lines(text, 7), (std::vector<std::string>{"alpha", "beta", "gamma"}));
  EXPECT_EQ(text, "alpha beta gamma");
  EXPECT_EQ(Lines(text, 7).size(), 3u) << "a new wrap starts again at the beginning";
}

class TextBlock : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    int driver = graph::EGA, mode = graph::EGAHI;
    graph::initgraph(&driver, &mode, "");
    frame::GraphicsMaxX = 639;
    frame::GraphicsMaxY = 349;
  }
  void TearDown() override { graph::closegraph(); }
  // Rows of the band [top, top + 8) that hold any ink.
  static bool InkInBand(int top) {
    for (int y = top; y < top + 8; ++y)
      for (int x = 0; x < 640; ++x)
        if (graph::getpixel(x, y)) return true;
    return false;
  }
};

TEST_F(TextBlock, DrawsAtMostMaxLinesWithAGapAndOneFewerWithout) {
  const char* words = "aa bb cc dd ee ff gg hh";
  demoscreen::DrawTextBlock(words, 10, 20, 2, 3, 4);  // lines at 28, 40, 52
  EXPECT_TRUE(InkInBand(28));
  EXPECT_TRUE(InkInBand(40));
  EXPECT_TRUE(InkInBand(52));
  EXPECT_FALSE(InkInBand(64));
  graph::cleardevice();
  demoscreen::DrawTextBlock(words, 10, 20, 2, 3, 0);  // lines at 28, 36
  EXPECT_TRUE(InkInBand(28));
  EXPECT_TRUE(InkInBand(36));
  EXPECT_FALSE(InkInBand(44));
}

TEST_F(TextBlock, FirstLineIsOneTextHeightBelowY) {
  demoscreen::DrawTextBlock("I", 100, 50, 10, 5, 2);
  EXPECT_FALSE(InkInBand(50));
  EXPECT_TRUE(InkInBand(58));
  EXPECT_EQ(graph::getx(), 100) << "moved to the next line's start before finding no line";
  EXPECT_EQ(graph::gety(), 68);
}

}  // namespace
