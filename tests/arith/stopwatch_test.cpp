// The packed time of day and the stopwatch's elapsed time and texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "arith/stopwatch.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"
#include "platform/textwin/packed_time.h"

namespace {

using textwin::PackTime;

// A fresh PC at the speed of `model` whose clock counts no real time: it
// moves only as a test advances it or charges work.
void ResetMachine(pc::MachineModel model) { pc::ResetMachine({.frozen_clock = true, .model = model}, nullptr); }

// Hours take bits 0 to 4, minutes start at bit 5, seconds at bit 11 and hundredths at bit 17. Hour
// 24 is accepted, but any other field out of range makes the whole result 0, the same value as
// midnight.
TEST(PackedTime, FieldLayoutAndRanges) {
  EXPECT_EQ(PackTime(23, 59, 59, 99), 23u | 59u << 5 | 59u << 11 | 99u << 17);
  EXPECT_EQ(PackTime(24, 0, 0, 0), 24u);
  EXPECT_EQ(PackTime(25, 0, 0, 0), 0u);
  EXPECT_EQ(PackTime(1, 60, 0, 0), 0u);
  EXPECT_EQ(PackTime(1, 0, 60, 0), 0u);
  EXPECT_EQ(PackTime(1, 0, 0, 100), 0u);
  EXPECT_EQ(PackTime(-1, 0, 0, 0), 0u);
  const textwin::TimeFields f = textwin::UnpackTime(PackTime(10, 59, 58, 95));
  EXPECT_EQ(f.hours, 10);
  EXPECT_EQ(f.minutes, 59);
  EXPECT_EQ(f.seconds, 58);
  EXPECT_EQ(f.hundredths, 95);
}

// The short text is the long one without its hours, so 01:15:30.40 becomes 15:30.40.
struct ElapsedCase {
  textwin::PackedTime start, stop;
  const char* long_text;
  const char* short_text;
};

TEST(Stopwatch, ElapsedTimeWithBorrows) {
  // From 10:59:59.95 to 11:00:00.02 the borrow runs through seconds, minutes and hours and leaves
  // 7 hundredths. A stop earlier than the start counts as the next day: 08:00:00.00 to 07:59:59.99
  // gives 23:59:59.99.
  const ElapsedCase cases[] = {
      {PackTime(10, 59, 59, 95), PackTime(11, 0, 0, 2), "00:00:00.07", "00:00.07"},
      {PackTime(23, 59, 58, 50), PackTime(0, 0, 1, 20), "00:00:02.70", "00:02.70"},
      {PackTime(12, 34, 56, 78), PackTime(12, 34, 56, 78), "00:00:00.00", "00:00.00"},
      {PackTime(9, 10, 0, 0), PackTime(10, 25, 30, 40), "01:15:30.40", "15:30.40"},
      {PackTime(8, 0, 0, 0), PackTime(7, 59, 59, 99), "23:59:59.99", "59:59.99"},
      {PackTime(0, 0, 0, 99), PackTime(0, 1, 0, 0), "00:00:59.01", "00:59.01"},
  };
  for (const ElapsedCase& c : cases) {
    Stopwatch.start = c.start;
    Stopwatch.stop = c.stop;
    EXPECT_EQ(std::string(ElapsedTextLong()), c.long_text);
    EXPECT_EQ(Stopwatch.last_elapsed, ElapsedTime());
    EXPECT_EQ(std::string(ElapsedTextShort()), c.short_text);
  }
}

TEST(Stopwatch, ReadsTheVirtualPcClock) {
  ResetMachine(pc::MachineModel::kToday);
  pc::TheMachine().clock.SetTimeOfDay({10, 59, 59, 95});
  StartStopwatch();
  pc::TheMachine().clock.AdvanceVirtual(71'234'567);
  StopStopwatch();
  EXPECT_EQ(std::string(ElapsedTextLong()), "00:00:00.07");
  EXPECT_EQ(ElapsedNanoseconds(), 71'234'567);
  EXPECT_EQ(std::string(ElapsedExactText()), "71.235 ms");
  // A text without a new stop measures against the old stop reading.
  pc::TheMachine().clock.AdvanceVirtual(5'000'000'000);
  EXPECT_EQ(std::string(ElapsedTextShort()), "00:00.07");
}

constexpr int64_t kNsPerMs = 1'000'000;
constexpr int64_t kNsPerHundredth = 10 * kNsPerMs;

// "HH:MM:SS.CC" of the whole hundredths in `nanoseconds`, modulo 24 hours.
std::string HundredthsText(int64_t nanoseconds) {
  const int64_t hundredths = nanoseconds / kNsPerHundredth % (24 * 360'000);
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%02lld", static_cast<long long>(hundredths / 360'000),
                static_cast<long long>(hundredths / 6000 % 60), static_cast<long long>(hundredths / 100 % 60),
                static_cast<long long>(hundredths % 100));
  return text;
}

struct PhaseCase {
  int64_t into_hundredth_ns;  // how far the time of day is into its hundredth at the start
  int64_t duration_ns;
};

TEST(Stopwatch, ItsHundredthsAreTheWholeHundredthsOfItsExactDuration) {
  const PhaseCase cases[] = {
      {7'451'000, 4'912'549'000},                          // begun late in a hundredth: 04.91, not 04.92
      {9'999'999, kNsPerHundredth - 1},                    // just short of a hundredth
      {0, kNsPerHundredth},                                // exactly one
      {5 * kNsPerMs, 3'600'000 * kNsPerMs - 1},            // just short of an hour
      {1, 0},                                              // none
      {3'210'000, 86'400'000 * kNsPerMs + 30 * kNsPerMs},  // a day and 0.03 s
  };
  ResetMachine(pc::MachineModel::kToday);
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.into_hundredth_ns) + " ns into a hundredth, " + std::to_string(c.duration_ns) +
                 " ns");
    // A second before midnight: the longer runs end after it.
    pc::TheMachine().clock.SetTimeOfDay({23, 59, 59, 0});
    pc::TheMachine().clock.AdvanceVirtual(c.into_hundredth_ns);
    StartStopwatch();
    pc::TheMachine().clock.AdvanceVirtual(c.duration_ns);
    StopStopwatch();
    EXPECT_EQ(ElapsedNanoseconds(), c.duration_ns);
    EXPECT_EQ(std::string(ElapsedTextLong()), HundredthsText(c.duration_ns));
  }
}

TEST(Stopwatch, StartingItLeavesTheTimeOfDayItShows) {
  ResetMachine(pc::MachineModel::kToday);
  pc::TheMachine().clock.SetTimeOfDay({12, 0, 0, 0});
  pc::TheMachine().clock.AdvanceVirtual(9'999'999);
  const textwin::PackedTime shown = textwin::CurrentTime().time;
  StartStopwatch();
  EXPECT_EQ(Stopwatch.start, shown);
  EXPECT_EQ(textwin::CurrentTime().time, shown);
  // The hundredth now ends a whole hundredth after the start.
  pc::TheMachine().clock.AdvanceVirtual(kNsPerHundredth - 1);
  EXPECT_EQ(textwin::CurrentTime().time, shown);
  pc::TheMachine().clock.AdvanceVirtual(1);
  EXPECT_EQ(textwin::CurrentTime().time, PackTime(12, 0, 0, 1));
}

// Far past 2^63 picoseconds of modelled time (106.75 days), charged at once.
TEST(Stopwatch, MeasuresAModelledRunOfCenturies) {
  ResetMachine(pc::MachineModel::kXt);
  pc::TheMachine().clock.SetTimeOfDay({17, 0, 0, 0});
  const pc::Picoseconds wanted = static_cast<pc::Picoseconds>(200 * 365 + 49) * 86'400 * 1'000'000'000'000;
  const int64_t cost = pc::CostPicoseconds(pc::Work::kVideoModeSet);
  const auto times = static_cast<int64_t>(wanted / cost);
  StartStopwatch();
  pc::Charge(pc::Work::kVideoModeSet, times);
  StopStopwatch();
  // The stop reading's own call to the kit is part of the run.
  const pc::Picoseconds charged =
      static_cast<pc::Picoseconds>(times) * cost + pc::CostPicoseconds(pc::Work::kKitCall);
  const auto charged_ns = static_cast<int64_t>(charged / 1000);
  EXPECT_GE(ElapsedNanoseconds(), charged_ns);
  EXPECT_LE(ElapsedNanoseconds(), charged_ns + 1);
  EXPECT_EQ(std::string(ElapsedTextLong()), HundredthsText(ElapsedNanoseconds()));
  const int64_t microseconds = (ElapsedNanoseconds() + 500) / 1000;
  EXPECT_EQ(std::string(ElapsedExactText()),
            std::to_string(microseconds / 1000) + "." + std::to_string(1000 + microseconds % 1000).substr(1) + " ms");
}

}  // namespace
