#pragma once
// The kit's time of day as one 32-bit value: hours in bits 0-4, minutes in
// bits 5-10, seconds in bits 11-16, hundredths in bits 17-23, zero above.
#include <cstdint>

namespace textwin {

using PackedTime = uint32_t;

struct TimeFields {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

// 0 when a field is out of range: hours 0-24, minutes and seconds 0-59,
// hundredths 0-99.
PackedTime PackTime(int hours, int minutes, int seconds, int hundredths);
TimeFields UnpackTime(PackedTime time);
// One reading of the virtual PC's clock: the time of day, packed, and the
// clock's steady nanoseconds at the same instant.
struct TimeReading {
  PackedTime time = 0;
  int64_t nanoseconds = 0;
};
TimeReading CurrentTime();

}  // namespace textwin
