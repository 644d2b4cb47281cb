#include "platform/textwin/packed_time.h"

#include "platform/pc/machine.h"
#include "platform/textwin/kit_state.h"

namespace textwin {

PackedTime PackTime(int hours, int minutes, int seconds, int hundredths) {
  // Rejected before shifting, so that no field spills into its neighbour. Midnight packs to 0 as
  // well.
  if (hours < 0 || hours > 24 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59 ||
      hundredths < 0 || hundredths > 99)
    return 0;
  // 1:02:03.04 gives 1 + 64 + 6144 + 524288 = 530497.
  return static_cast<PackedTime>(hours) | static_cast<PackedTime>(minutes) << 5 |
         static_cast<PackedTime>(seconds) << 11 | static_cast<PackedTime>(hundredths) << 17;
}

TimeFields UnpackTime(PackedTime time) {
  return TimeFields{static_cast<int>(time & 0x1F), static_cast<int>((time >> 5) & 0x3F),
                    static_cast<int>((time >> 11) & 0x3F), static_cast<int>((time >> 17) & 0x7F)};
}

TimeReading CurrentTime() {
  internal::ChargeKitCall();
  const pc::ClockReading now = pc::TheMachine().clock.Read();
  return {PackTime(now.time.hours, now.time.minutes, now.time.seconds, now.time.hundredths), now.nanoseconds};
}

}  // namespace textwin
