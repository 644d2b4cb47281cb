#include "host/files/screenshot.h"

#include <optional>
#include <system_error>

#include "host/files/png_writer.h"
#include "host/files/start_directory.h"
#include "host/files/whole_file.h"

namespace host {

namespace {
// More screenshots in one second than anyone takes.
constexpr int kNamesPerSecond = 1000;

std::string Stem(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("fpdemo-") + stamp;
}
}  // namespace

Screenshot WriteScreenshot(const pc::Frame& frame, const std::filesystem::path& directory, std::time_t when) {
  if (!directory.is_absolute()) return {{}, kStartDirectoryNotFound};
  const std::string stem = Stem(when);
  const std::optional<std::string> png = EncodePng(frame, pc::kMonitorPixelAspect);
  if (!png) {
    const std::filesystem::path path = directory / (stem + ".png");
    return {path, path.string() + ": the PNG encoder failed"};
  }
  for (int n = 1;; ++n) {
    const std::filesystem::path path = directory / (n == 1 ? stem + ".png" : stem + "-" + std::to_string(n) + ".png");
    const std::error_code error = CreateNewFile(path, *png);
    if (!error) return {path, {}};
    if (error != std::errc::file_exists || n == kNamesPerSecond) return {path, path.string() + ": " + error.message()};
  }
}

}  // namespace host
