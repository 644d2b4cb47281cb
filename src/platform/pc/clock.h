#pragma once
// The time-of-day clock. On today's computer it runs with the host's steady
// clock (unless frozen); on a period machine it counts the cost meter's
// charges instead, the modelled time of the work done. Either way the virtual
// time that a host adds (a headless delay, a wait in the window) comes on top,
// so delays need not sleep while timed work is still measured.
//
// Its nanoseconds are 64 bits wide: the clock runs for 292 years.
#include <cstdint>

namespace pc {

struct TimeOfDay {
  uint8_t hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

// One instant of the clock: its time of day and its steady nanoseconds.
struct ClockReading {
  TimeOfDay time;
  int64_t nanoseconds = 0;
};

class Clock {
 public:
  // A modelled clock counts the meter's charges from the start.
  explicit Clock(bool modelled = false);

  ClockReading Read() const;
  // Nanoseconds on the monotonic clock the time of day runs on.
  int64_t SteadyNanoseconds() const;
  // Makes the hundredth that the time of day shows at the steady instant
  // `nanoseconds` begin at that instant: from there on the time of day counts
  // whole hundredths of steady time. It moves back by less than a hundredth,
  // so a reading at that instant keeps its hundredth.
  void StartHundredthAt(int64_t nanoseconds);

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
  // The time of day at a steady instant, in nanoseconds since midnight.
  int64_t DayNanosecondsAt(int64_t nanoseconds) const;

  bool modelled_ = false;
  int64_t carried_ns_ = 0;     // the reading when the source last changed
  int64_t source_origin_ = 0;  // the source's value then
  int64_t start_real_ns_;
  int64_t frozen_real_ns_ = -1;
  int64_t virtual_ns_ = 0;
  int64_t day_offset_ns_;  // time of day at steady nanosecond 0, within one day
};

}  // namespace pc
