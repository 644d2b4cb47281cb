#pragma once
// Checks on the adapter after a picture loader ran on a freshly cleared
// screen: what lies below the picture's last possible row is still clear,
// so a loader never draws past its page (the Earth-Moon demonstration keeps
// its second page right behind the first).
#include <cstdint>

namespace fuzz {

// True when every plane is zero from byte `offset` to its end.
bool PlanesClearFrom(uint32_t offset);

}  // namespace fuzz
