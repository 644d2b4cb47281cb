/*
 * Derives a free file name from the local time and hands it back through `path`, even when the PNG
 * cannot be written.
 */
#include "host/screenshot.h"

#include <ctime>

#include "host/png_writer.h"

namespace host {

namespace {
std::filesystem::path FreeScreenshotPath(const std::filesystem::path& directory) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string stem = std::string("fpdemo-") + stamp;
  std::filesystem::path path = directory / (stem + ".png");
  std::error_code error;
  // A second picture within the same second gets -2. An error makes exists() return false, which
  // ends the search with the current name.
  for (int n = 2; std::filesystem::exists(path, error); ++n) path = directory / (stem + "-" + std::to_string(n) + ".png");
  return path;
}
}  // namespace

bool WriteScreenshot(const pc::Frame& frame, const std::filesystem::path& directory, std::string& path) {
  path = FreeScreenshotPath(directory).string();
  return WritePng(path, frame, kMonitorPixelAspect);
}

}  // namespace host
