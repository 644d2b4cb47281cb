// What the real binary shows of the stopwatch on the period machines, with
// and without a coprocessor: in every result box of the calculations and on
// every figure's end screen the hundredths are the whole hundredths of the
// exact milliseconds beside them, and --bench gives the same exact times.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "support/json_value.h"
#include "support/menu_keys.h"
#include "platform/pc/bios_fonts.h"
#include "support/run_fpdemo.h"

namespace {

using fpdemo_test::Image;
using fpdemo_test::JsonValue;
using fpdemo_test::MenuChoice;
using fpdemo_test::NumberOf;
using fpdemo_test::ParseJson;
using fpdemo_test::RunResult;
using fpdemo_test::StringOf;
using fpdemo_test::ToCalcMenu;
using fpdemo_test::ToFractalMenu;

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

RunResult RunOn(const std::string& machine, const std::string& keys, bool coprocessor) {
  fpdemo_test::RunOptions options{.keys = keys, .machine = machine, .frozen_clock = false};
  if (!coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

constexpr size_t kCalculations = 7, kFigures = 5, kJulia = 4;

// What the run of all seven calculations and the run of all five figures
// show on a machine: each calculation's boxes (emulation, then the
// coprocessor when there is one), each figure's time line.
struct ScreenTimes {
  std::vector<std::vector<ShownTime>> calculations, figures;
};

const ScreenTimes& TimesOnScreen(const std::string& machine, bool coprocessor) {
  static std::map<std::pair<std::string, bool>, ScreenTimes> measured;
  auto [entry, inserted] = measured.try_emplace({machine, coprocessor});
  ScreenTimes& shown = entry->second;
  if (!inserted) return shown;
  std::string calculations = ToCalcMenu();
  for (size_t i = 0; i < kCalculations; ++i) {
    calculations.append(" ").append(MenuChoice(static_cast<int>(i))).append(" snap Enter");
  }
  for (const fpdemo_test::Snapshot& snapshot : RunOn(machine, calculations, coprocessor).snapshots) {
    shown.calculations.push_back(TimesIn(snapshot.text));
  }
  // The Julia set is introduced by its picture; without a coprocessor its
  // time has hours.
  std::string figures = ToFractalMenu();
  for (size_t i = 0; i < kFigures; ++i) {
    const char* after_choice = i == kJulia ? " Enter snap Enter" : " snap Enter";
    figures.append(" ").append(MenuChoice(static_cast<int>(i))).append(after_choice);
  }
  for (const fpdemo_test::Snapshot& snapshot : RunOn(machine, figures, coprocessor).snapshots) {
    shown.figures.push_back(TimesIn(GraphicsLine(snapshot.screen, 2)));
  }
  return shown;
}

class StopwatchOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(StopwatchOnScreen, TheHundredthsAreTheWholeHundredthsOfTheExactTime) {
  for (const bool coprocessor : {true, false}) {
    SCOPED_TRACE(coprocessor ? "with a coprocessor" : "without a coprocessor");
    const ScreenTimes& shown = TimesOnScreen(GetParam(), coprocessor);
    ASSERT_EQ(shown.calculations.size(), kCalculations);
    ASSERT_EQ(shown.figures.size(), kFigures);
    for (const std::vector<ShownTime>& boxes : shown.calculations) {
      ASSERT_EQ(boxes.size(), coprocessor ? 2u : 1u) << "the calculation's boxes";
      for (const ShownTime& time : boxes) ExpectAgreement(time);
    }
    for (const std::vector<ShownTime>& line : shown.figures) {
      ASSERT_EQ(line.size(), 1u) << "the figure's time line";
      ExpectAgreement(line[0]);
    }
  }
}

// --bench times each demonstration on a fresh PC outside the menus.
TEST_P(StopwatchOnScreen, BenchGivesTheTimesOnScreen) {
  for (const bool coprocessor : {true, false}) {
    SCOPED_TRACE(coprocessor ? "with a coprocessor" : "without a coprocessor");
    const ScreenTimes& shown = TimesOnScreen(GetParam(), coprocessor);
    std::vector<std::string> arguments = {"--bench", "--machine", GetParam(), "--json"};
    if (!coprocessor) arguments.push_back("--no-fpu");
    const RunResult bench =
        fpdemo_test::RunFpdemo({.headless = false, .arguments = arguments, .machine = "", .frozen_clock = false});
    ASSERT_EQ(bench.exit_status, 0) << bench.errors;
    const std::optional<JsonValue> report = ParseJson(bench.output);
    ASSERT_TRUE(report) << bench.output;
    const JsonValue* rows = report->Member("demonstrations");
    ASSERT_TRUE(rows && rows->Array() && rows->Array()->size() >= kCalculations + kFigures) << bench.output;
    const auto expect_same = [](const JsonValue& row, const char* column, const std::vector<ShownTime>& times,
                                size_t index) {
      const double ms = NumberOf(row, column);
      const std::string name = StringOf(row, "name").value_or("?");
      ASSERT_TRUE(index < times.size() && !std::isnan(ms)) << name << " " << column;
      // The screen shows the exact time to the microsecond.
      EXPECT_NEAR(ms * 1000, static_cast<double>(times[index].microseconds), 0.500001)
          << name << " " << column << ": " << times[index].text;
    };
    for (size_t i = 0; i < kCalculations; ++i) {
      const JsonValue& row = (*rows->Array())[i];
      expect_same(row, "emulation_ms", shown.calculations.at(i), 0);
      if (coprocessor) expect_same(row, "coprocessor_ms", shown.calculations.at(i), 1);
    }
    // A figure runs in the mode in force: on the coprocessor when there is one.
    for (size_t i = 0; i < kFigures; ++i) {
      expect_same((*rows->Array())[kCalculations + i], coprocessor ? "coprocessor_ms" : "emulation_ms",
                  shown.figures.at(i), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PeriodMachines, StopwatchOnScreen, ::testing::Values("xt", "at", "386"));

}  // namespace
