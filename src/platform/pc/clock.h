#pragma once
// The time-of-day clock. On today's computer it runs with the host's steady
// clock (unless frozen); on a period machine it counts the cost meter's
// charges instead, the modelled time of the work done. Either way the virtual
// time that a host adds (a headless delay, a wait in the window) comes on top,
// so delays need not sleep while timed work is still measured.
#include <cstdint>

namespace pc {

struct TimeOfDay {
  uint8_t hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

class Clock {
 public:
  // A modelled clock counts the meter's charges from the start.
  explicit Clock(bool modelled = false);

  TimeOfDay Now() const;
  // Nanoseconds on the monotonic clock the time of day runs on.
  int64_t SteadyNanoseconds() const;

  // Counts modelled time (the meter's charges) instead of real time, going on
  // from the reading it has.
  void SetModelled(bool modelled);
  bool Modelled() const { return modelled_; }

  void AdvanceVirtual(int64_t nanoseconds) { virtual_ns_ += nanoseconds; }
  // A frozen clock moves only by virtual time: deterministic snapshots.
  void Freeze(bool frozen);
  // Sets the time of day the clock shows now.
  void SetTimeOfDay(TimeOfDay time);

 private:
  int64_t RealElapsed() const;
  // Nanoseconds of the clock's source: real time, or the modelled time charged.
  int64_t SourceNanoseconds() const;

  bool modelled_ = false;
  int64_t carried_ns_ = 0;     // the reading when the source last changed
  int64_t source_origin_ = 0;  // the source's value then
  int64_t start_real_ns_;
  int64_t frozen_real_ns_ = -1;
  int64_t virtual_ns_ = 0;
  int64_t day_offset_ns_;  // time of day at the clock's start
};

}  // namespace pc
