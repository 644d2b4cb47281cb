#pragma once
// The screen as a PNG file (8-bit RGB), for snapshots and screenshots.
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

// False when the file cannot be written.
bool WritePng(const std::string& path, const pc::Frame& frame, std::optional<PixelAspect> aspect = std::nullopt);

}  // namespace host
