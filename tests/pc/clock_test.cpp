// The virtual PC's clock over a modelled time far longer than 2^63
// picoseconds (106.75 days), reached cheaply by charging one piece of work
// many times at once.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"

namespace {

constexpr int64_t kNsPerSecond = 1'000'000'000;
constexpr int64_t kNsPerDay = 86'400 * kNsPerSecond;
constexpr pc::Picoseconds kPsPerDay = static_cast<pc::Picoseconds>(kNsPerDay) * 1000;
constexpr pc::Picoseconds kTwoTo63 = static_cast<pc::Picoseconds>(1) << 63;

struct LongRun {
  const char* name;
  pc::Picoseconds modelled;  // at least this much is charged
};

const LongRun kLongRuns[] = {
    {"just past 2^63 ps", kTwoTo63 + kPsPerDay / 3},
    {"a year", 365 * kPsPerDay},
    {"250 years", 250 * 365 * kPsPerDay},
};

// Charges a video mode set often enough for at least `modelled` picoseconds
// of the machine in force; what it charged.
pc::Picoseconds ChargeAtLeast(pc::Picoseconds modelled) {
  const int64_t cost = pc::CostPicoseconds(pc::Work::kVideoModeSet);
  const auto times = static_cast<int64_t>(modelled / cost + 1);
  pc::Charge(pc::Work::kVideoModeSet, times);
  return static_cast<pc::Picoseconds>(times) * cost;
}

// Nanoseconds since midnight of a time of day.
int64_t DayNanoseconds(pc::TimeOfDay t) {
  return (((t.hours * 60LL + t.minutes) * 60 + t.seconds) * 100 + t.hundredths) * (kNsPerSecond / 100);
}

TEST(Clock, ModelledTimeRunsPastTwoTo63PicosecondsWithTheTimeOfDayInStep) {
  for (const LongRun& run : kLongRuns) {
    SCOPED_TRACE(run.name);
    pc::ResetMachine({.model = pc::MachineModel::kXt}, nullptr);
    pc::Clock& clock = pc::TheMachine().clock;
    const pc::TimeOfDay start_time{23, 45, 10, 20};
    clock.SetTimeOfDay(start_time);
    const pc::ClockReading before = clock.Read();
    const pc::Picoseconds meter_before = pc::ChargedPicoseconds();

    const pc::Picoseconds charged = ChargeAtLeast(run.modelled);
    ASSERT_GE(charged, run.modelled);
    EXPECT_TRUE(pc::ChargedPicoseconds() - meter_before == charged) << "the meter's total";
    const pc::ClockReading after = clock.Read();
    const int64_t elapsed = after.nanoseconds - before.nanoseconds;
    const auto charged_ns = static_cast<int64_t>(charged / 1000);
    EXPECT_GE(elapsed, charged_ns);
    EXPECT_LE(elapsed, charged_ns + 1);

    const int64_t day_ns = (DayNanoseconds(start_time) + elapsed % kNsPerDay) % kNsPerDay;
    EXPECT_EQ(after.time.hours, day_ns / (3600 * kNsPerSecond));
    EXPECT_EQ(after.time.minutes, day_ns / (60 * kNsPerSecond) % 60);
    EXPECT_EQ(after.time.seconds, day_ns / kNsPerSecond % 60);
    EXPECT_EQ(after.time.hundredths, day_ns / (kNsPerSecond / 100) % 100);
  }
}

TEST(Clock, AChangeOfMachineAfterMonthsOfModelledTimeKeepsTheReading) {
  pc::ResetMachine({.model = pc::MachineModel::kXt}, nullptr);
  pc::Machine& machine = pc::TheMachine();
  ChargeAtLeast(2 * kTwoTo63);
  const int64_t on_the_xt = machine.clock.Read().nanoseconds;
  machine.UseModel(pc::MachineModel::kAt);
  EXPECT_EQ(machine.clock.Read().nanoseconds, on_the_xt);
  const pc::Picoseconds charged = ChargeAtLeast(kTwoTo63);
  const int64_t elapsed = machine.clock.Read().nanoseconds - on_the_xt;
  EXPECT_GE(elapsed, static_cast<int64_t>(charged / 1000));
  EXPECT_LE(elapsed, static_cast<int64_t>(charged / 1000) + 1);
}

}  // namespace
