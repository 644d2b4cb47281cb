// The packed time of day and the stopwatch's elapsed time and texts.
#include <gtest/gtest.h>

#include <string>

#include "arith/stopwatch.h"
#include "platform/pc/machine.h"
#include "platform/textwin/packed_time.h"

namespace {

using textwin::PackTime;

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
  pc::MachineSettings settings;
  settings.frozen_clock = true;
  settings.model = pc::MachineModel::kToday;
  pc::ResetMachine(settings, nullptr);
  pc::TheMachine().clock.SetTimeOfDay({10, 59, 59, 95});
  StartStopwatch();
  // 59.95 s plus 0.0712 s passes the full hour and reads as 11:00:00.02, so the packed times
  // differ by 0.07 s. The nanosecond count keeps the full value, and the exact text rounds
  // 71.234567 to 71.235 ms.
  pc::TheMachine().clock.AdvanceVirtual(71'234'567);
  StopStopwatch();
  EXPECT_EQ(std::string(ElapsedTextLong()), "00:00:00.07");
  EXPECT_EQ(ElapsedNanoseconds(), 71'234'567);
  EXPECT_EQ(std::string(ElapsedExactText()), "71.235 ms");
  // A text without a new stop measures against the old stop reading.
  pc::TheMachine().clock.AdvanceVirtual(5'000'000'000);
  EXPECT_EQ(std::string(ElapsedTextShort()), "00:00.07");
}

}  // namespace
