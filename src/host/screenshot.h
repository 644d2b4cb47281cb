#pragma once
// Screenshots of the window: the 640 x 350 screen at the 4:3 shape the
// monitor gave it, written as PNG into the current directory.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/display.h"

namespace host {

inline constexpr int kScreenshotWidth = 1400;   // 640 pixels widened by 35:16
inline constexpr int kScreenshotHeight = 1050;  // 350 lines tripled

// The screen resampled to kScreenshotWidth x kScreenshotHeight (0x00RRGGBB):
// lines repeated three times, columns area-averaged, so text stays crisp.
std::vector<uint32_t> ScreenAtFourByThree(const pc::Frame& frame);

// Writes fpdemo-YYYYMMDD-HHMMSS[-N].png; false when it cannot be written.
bool WriteScreenshot(const pc::Frame& frame, std::string& path);

}  // namespace host
