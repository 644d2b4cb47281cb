#include "host/screenshot.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "host/png_writer.h"

namespace host {

namespace {
constexpr int kVerticalRepeat = kScreenshotHeight / pc::kScreenHeight;

bool Exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

std::string FreeScreenshotName() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = std::string("fpdemo-") + stamp + ".png";
  for (int n = 2; Exists(name); ++n) name = std::string("fpdemo-") + stamp + "-" + std::to_string(n) + ".png";
  return name;
}
}  // namespace

std::vector<uint32_t> ScreenAtFourByThree(const pc::Frame& frame) {
  std::vector<uint32_t> out(static_cast<size_t>(kScreenshotWidth) * kScreenshotHeight);
  // Output column x covers source span [x * 640 / 1400, (x + 1) * 640 / 1400).
  // In units of 1/1400 of a source pixel every span is 640 units wide.
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint32_t* source = &frame.pixels[static_cast<size_t>(y) * pc::kScreenWidth];
    uint32_t* line = &out[static_cast<size_t>(y) * kVerticalRepeat * kScreenshotWidth];
    for (int x = 0; x < kScreenshotWidth; ++x) {
      const int begin = x * pc::kScreenWidth, end = begin + pc::kScreenWidth;
      uint32_t sum[3] = {0, 0, 0};
      for (int unit = begin; unit < end;) {
        const int pixel = unit / kScreenshotWidth;
        const int stop = std::min(end, (pixel + 1) * kScreenshotWidth);
        const uint32_t colour = source[pixel];
        const uint32_t weight = static_cast<uint32_t>(stop - unit);
        sum[0] += ((colour >> 16) & 0xFF) * weight;
        sum[1] += ((colour >> 8) & 0xFF) * weight;
        sum[2] += (colour & 0xFF) * weight;
        unit = stop;
      }
      auto average = [](uint32_t s) { return (s + pc::kScreenWidth / 2) / pc::kScreenWidth; };
      line[x] = (average(sum[0]) << 16) | (average(sum[1]) << 8) | average(sum[2]);
    }
    for (int repeat = 1; repeat < kVerticalRepeat; ++repeat) {
      std::copy(line, line + kScreenshotWidth, line + repeat * kScreenshotWidth);
    }
  }
  return out;
}

bool WriteScreenshot(const pc::Frame& frame, std::string& path) {
  path = FreeScreenshotName();
  return WritePng(path, ScreenAtFourByThree(frame), kScreenshotWidth, kScreenshotHeight);
}

}  // namespace host
