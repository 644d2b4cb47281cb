#pragma once
// Screenshots of the window as PNG files.
#include <ctime>
#include <filesystem>
#include <string>

#include "platform/pc/display.h"

namespace host {

struct Screenshot {
  std::filesystem::path path;  // the file written
  std::string error;           // empty when it was written; else what went wrong
};

// Writes `frame` as fpdemo-YYYYMMDD-HHMMSS.png, the local time `when`, into
// `directory` with the monitor's pixel aspect in its pHYs chunk, so viewers
// show it at 4:3. A name already taken gets -2, -3, ... added: a screenshot
// never replaces a file. A file that cannot be written whole is removed. The
// directory must be absolute (fpdemo runs in its data directory); an empty
// one means the directory fpdemo was started in could not be found.
Screenshot WriteScreenshot(const pc::Frame& frame, const std::filesystem::path& directory, std::time_t when);

}  // namespace host
