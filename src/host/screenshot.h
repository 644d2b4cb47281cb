#pragma once
// Screenshots of the window as PNG files.
#include <filesystem>
#include <string>

#include "platform/pc/display.h"

namespace host {

// Writes fpdemo-YYYYMMDD-HHMMSS[-N].png into `directory` with the monitor's pixel aspect in
// its pHYs chunk, so viewers show it at 4:3; false when it cannot be written.
bool WriteScreenshot(const pc::Frame& frame, const std::filesystem::path& directory, std::string& path);

}  // namespace host
