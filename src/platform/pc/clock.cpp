#include "platform/pc/clock.h"

#include <chrono>
#include <ctime>

#include "platform/pc/cost_meter.h"

namespace pc {

namespace {
constexpr int64_t kNsPerHundredth = 10'000'000;
constexpr int64_t kNsPerDay = 24LL * 3600 * 100 * kNsPerHundredth;

int64_t SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t LocalTimeOfDayNs() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 100 * kNsPerHundredth;
}

// `ns` within one day, from 0: the time of day of any instant of the clock's
// range, without an overflow.
int64_t WithinDay(int64_t ns) {
  const int64_t within = ns % kNsPerDay;
  return within < 0 ? within + kNsPerDay : within;
}
}  // namespace

Clock::Clock(bool modelled)
    : modelled_(modelled), start_real_ns_(SteadyNow()), day_offset_ns_(LocalTimeOfDayNs()) {
  source_origin_ = SourceNanoseconds();
}

int64_t Clock::RealElapsed() const {
  return (frozen_real_ns_ >= 0 ? frozen_real_ns_ : SteadyNow()) - start_real_ns_;
}

int64_t Clock::SourceNanoseconds() const {
  constexpr int64_t kPicosecondsPerNanosecond = 1000;
  return modelled_ ? static_cast<int64_t>(ChargedPicoseconds() / kPicosecondsPerNanosecond) : RealElapsed();
}

int64_t Clock::SteadyNanoseconds() const { return carried_ns_ + (SourceNanoseconds() - source_origin_) + virtual_ns_; }

void Clock::SetModelled(bool modelled) {
  // Bank the old source's progress before switching: the two sources count from unrelated origins,
  // so the reading would otherwise jump.
  carried_ns_ += SourceNanoseconds() - source_origin_;
  modelled_ = modelled;
  source_origin_ = SourceNanoseconds();
}

void Clock::Freeze(bool frozen) {
  if (frozen && frozen_real_ns_ < 0) frozen_real_ns_ = SteadyNow();
  if (!frozen && frozen_real_ns_ >= 0) {
    // Move the start forward by the time spent frozen. Frozen at 5 s and released at 9 s, it moves
    // 4 s and elapsed time resumes from 5 s.
    start_real_ns_ += SteadyNow() - frozen_real_ns_;
    frozen_real_ns_ = -1;
  }
}

void Clock::SetTimeOfDay(TimeOfDay time) {
  const int64_t wanted =
      (((time.hours * 60LL + time.minutes) * 60 + time.seconds) * 100 + time.hundredths) * kNsPerHundredth;
  day_offset_ns_ = WithinDay(wanted - WithinDay(SteadyNanoseconds()));
}

int64_t Clock::DayNanosecondsAt(int64_t nanoseconds) const {
  return WithinDay(day_offset_ns_ + WithinDay(nanoseconds));
}

void Clock::StartHundredthAt(int64_t nanoseconds) {
  day_offset_ns_ = WithinDay(day_offset_ns_ - DayNanosecondsAt(nanoseconds) % kNsPerHundredth);
}

ClockReading Clock::Read() const {
  ClockReading reading;
  reading.nanoseconds = SteadyNanoseconds();
  const int64_t hundredths = DayNanosecondsAt(reading.nanoseconds) / kNsPerHundredth;
  reading.time.hundredths = static_cast<uint8_t>(hundredths % 100);
  reading.time.seconds = static_cast<uint8_t>(hundredths / 100 % 60);
  reading.time.minutes = static_cast<uint8_t>(hundredths / 6000 % 60);
  reading.time.hours = static_cast<uint8_t>(hundredths / 360000);
  return reading;
}

}  // namespace pc
