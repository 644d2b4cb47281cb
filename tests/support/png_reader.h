#pragma once
// PNG files read back as 0x00RRGGBB pixels, row by row.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fpdemo_test {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t Pixel(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

// Throws when the file is not a PNG that libpng can read.
Image ReadPng(const std::filesystem::path& path);

}  // namespace fpdemo_test
