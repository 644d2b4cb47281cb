#pragma once
// The time-of-day clock. It runs with the host's steady clock (unless frozen)
// plus the virtual time that a headless host adds for every delay, so delays
// need not sleep while timed work is still measured for real.
#include <cstdint>

namespace pc {

struct TimeOfDay {
  uint8_t hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class Clock {
 public:
  Clock();

  TimeOfDay Now() const;
  // Nanoseconds on the monotonic clock the time of day runs on.
  int64_t SteadyNanoseconds() const;

  void AdvanceVirtual(int64_t nanoseconds) { virtual_ns_ += nanoseconds; }
  // A frozen clock moves only by virtual time: deterministic snapshots.
  void Freeze(bool frozen);
  // Sets the time of day the clock shows now.
  void SetTimeOfDay(TimeOfDay time);

 private:
  int64_t RealElapsed() const;

  int64_t start_real_ns_;
  int64_t frozen_real_ns_ = -1;
  int64_t virtual_ns_ = 0;
  int64_t day_offset_ns_;  // time of day at the clock's start
};

}  // namespace pc
