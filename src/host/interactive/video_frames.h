#pragma once
// The video frames of the monitor the PC was made for, 60 a second, laid
// on the host's real clock: frame k begins at k * kVideoFrameNs.
#include <cstdint>

namespace host {

inline constexpr int64_t kVideoFrameNs = 16'666'667;

// The beginning of the video frame that `real_ns` (not negative) falls in.
constexpr int64_t VideoFrameStart(int64_t real_ns) { return real_ns - real_ns % kVideoFrameNs; }

}  // namespace host
