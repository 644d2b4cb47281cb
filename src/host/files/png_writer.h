#pragma once
// The screen as a PNG file (8-bit RGB), for snapshots and screenshots; the
// bytes are made in memory, for whatever writes or sends them.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/pc/display.h"

namespace host {

// The shape of one pixel, width : height, recorded in the pHYs chunk.
struct PixelAspect {
  uint32_t width;
  uint32_t height;
};

// The 640 x 350 screen shown at 4:3: pixels 35 wide for 48 high.
inline constexpr PixelAspect kMonitorPixelAspect{35, 48};

// The bytes of the PNG file of `frame`, or nothing when the encoder fails;
// throws std::bad_alloc when memory runs out.
std::optional<std::string> EncodePng(const pc::Frame& frame, std::optional<PixelAspect> aspect = std::nullopt);

}  // namespace host
