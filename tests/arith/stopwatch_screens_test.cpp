// What the real binary shows of the stopwatch on the period machines: in
// every result box of the calculations and on every figure's end screen the
// hundredths are the whole hundredths of the exact milliseconds beside them.
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "platform/pc/bios_fonts.h"
#include "support/run_fpdemo.h"

namespace {

using fpdemo_test::Image;
using fpdemo_test::RunResult;

// The character of the 8 x 8 font whose cell has its top left at (x, y),
// ink being any colour but `background`; '\0' for none.
char CharacterAt(const Image& screen, int x, int y, uint32_t background) {
  if (x + 8 > screen.width) return '\0';
  for (int c = ' '; c <= '~'; ++c) {
    bool same = true;
    for (int row = 0; row < 8 && same; ++row) {
      for (int column = 0; column < 8 && same; ++column) {
        const bool ink = screen.Pixel(x + column, y + row) != background;
        same = ink == (((pc::kFont8x8[c][row] << column) & 0x80) != 0);
      }
    }
    if (same) return static_cast<char>(c);
  }
  return '\0';
}

// The text drawn in the 8 x 8 font on the row of cells whose top is `y`,
// from the first cell with ink to the last, on the colour of the row's first
// pixel. Empty when the cells do not line up with the font.
std::string GraphicsLine(const Image& screen, int y) {
  const uint32_t background = screen.Pixel(0, y);
  int first = -1, last = -1;
  for (int x = 0; x < screen.width; ++x) {
    for (int row = 0; row < 8; ++row) {
      if (screen.Pixel(x, y + row) == background) continue;
      if (first < 0) first = x;
      last = x;
    }
  }
  // The first character's cell begins up to seven pixels left of its ink.
  for (int left = first; first >= 0 && left > first - 8 && left >= 0; --left) {
    std::string text;
    int x = left;
    for (; x <= last; x += 8) {
      const char c = CharacterAt(screen, x, y, background);
      if (c == '\0') break;
      text += c;
    }
    if (x > last) return text;
  }
  return "";
}

struct ShownTime {
  std::string text;
  int64_t hundredths;    // of the short or long form
  int64_t microseconds;  // of the exact milliseconds
  int64_t form_span;     // the hundredths the form can show: an hour, or a day with the hours
};

std::vector<std::smatch> MatchesIn(const std::string& text, const std::regex& pattern) {
  return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

// Every "MM:SS.CC" or "HH:MM:SS.CC" paired with the "N.NNN ms" that follows
// it, in order; nothing when they do not pair up.
std::vector<ShownTime> TimesIn(const std::string& text) {
  static const std::regex kHundredths(R"((?:(\d\d):)?(\d\d):(\d\d)\.(\d\d))");
  static const std::regex kExact(R"((\d+)\.(\d{3}) ms)");
  const std::vector<std::smatch> hundredths = MatchesIn(text, kHundredths), exact = MatchesIn(text, kExact);
  std::vector<ShownTime> times;
  for (size_t i = 0; i < hundredths.size() && hundredths.size() == exact.size(); ++i) {
    const std::smatch &h = hundredths[i], &e = exact[i];
    if (e.position() < h.position()) return {};
    const bool with_hours = h[1].matched;
    times.push_back({h.str() + " (" + e.str() + ")",
                     (with_hours ? std::stoll(h[1]) * 360'000 : 0) + std::stoll(h[2]) * 6000 +
                         std::stoll(h[3]) * 100 + std::stoll(h[4]),
                     std::stoll(e[1]) * 1000 + std::stoll(e[2]), with_hours ? 24 * 360'000 : 360'000});
  }
  return times;
}

// The exact time is rounded to the microsecond, so a duration of whole
// hundredths h may show h * 10 ms, and one just short of it too.
void ExpectAgreement(const ShownTime& time) {
  EXPECT_GT(time.microseconds, 0) << time.text;
  const int64_t span_us = time.form_span * 10'000;
  const int64_t shown_us = time.microseconds % span_us;
  EXPECT_LE(time.hundredths * 10'000, shown_us) << time.text;
  EXPECT_GE((time.hundredths + 1) * 10'000, shown_us) << time.text;
}

// Moves a menu's bar from its first entry down to `entry` and picks it.
void AppendChoice(std::string& keys, int entry) {
  for (int i = 0; i < entry; ++i) keys += " Down";
  keys += " Enter";
}

RunResult RunOn(const std::string& machine, const std::string& keys, bool coprocessor) {
  fpdemo_test::RunOptions options{.keys = keys, .machine = machine, .frozen_clock = false};
  if (!coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

class StopwatchOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(StopwatchOnScreen, TheCalculationsBoxesShowTheirExactTimesInWholeHundredths) {
  constexpr int kCalculations = 7;
  std::string keys = "E Enter Down Down Down Enter";
  for (int i = 0; i < kCalculations; ++i) {
    AppendChoice(keys, i);
    keys += " snap Enter";
  }
  const RunResult run = RunOn(GetParam(), keys, true);
  ASSERT_EQ(run.snapshots.size(), static_cast<size_t>(kCalculations)) << run.errors;
  for (const fpdemo_test::Snapshot& snapshot : run.snapshots) {
    const std::vector<ShownTime> times = TimesIn(snapshot.text);
    ASSERT_EQ(times.size(), 2u) << "an emulation and a coprocessor box:\n" << snapshot.text;
    for (const ShownTime& time : times) ExpectAgreement(time);
  }
}

TEST_P(StopwatchOnScreen, TheFiguresEndScreensShowTheirExactTimesInWholeHundredths) {
  // The fifth, the Julia set, is introduced by its picture; without a
  // coprocessor its time has hours.
  constexpr int kFigures = 5, kJulia = 4;
  for (const bool coprocessor : {true, false}) {
    std::string keys = "E Enter Down Enter";
    for (int i = 0; i < kFigures; ++i) {
      AppendChoice(keys, i);
      keys += i == kJulia ? " Enter snap Enter" : " snap Enter";
    }
    const RunResult run = RunOn(GetParam(), keys, coprocessor);
    ASSERT_EQ(run.snapshots.size(), static_cast<size_t>(kFigures)) << run.errors;
    for (const fpdemo_test::Snapshot& snapshot : run.snapshots) {
      const std::string line = GraphicsLine(snapshot.screen, 2);
      const std::vector<ShownTime> times = TimesIn(line);
      ASSERT_EQ(times.size(), 1u) << "the time line: '" << line << "'";
      ExpectAgreement(times[0]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PeriodMachines, StopwatchOnScreen, ::testing::Values("xt", "at", "386"));

}  // namespace
