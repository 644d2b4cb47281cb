#pragma once
// PCX files for the picture tests, built from decoded lines.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gkit_test {

struct PcxPicture {
  int bits_per_pixel = 1;
  int xmin = 0, ymin = 0, xmax = 639, ymax = 349;
  uint8_t palette[48] = {};
  int planes = 4;
  int bytes_per_plane = 80;
  std::vector<uint8_t> data;  // run-length coded rows
  bool colour_palette = false;
  uint8_t colour_levels[768] = {};
  size_t padding = 0;  // extra bytes before the palette tail, so short files reach 769 bytes
};

// Appends one decoded line (planes x bytes per plane bytes) in the usual coding.
inline void EncodeLine(std::vector<uint8_t>& data, const std::vector<uint8_t>& line) {
  for (size_t i = 0; i < line.size();) {
    size_t run = 1;
    while (i + run < line.size() && line[i + run] == line[i] && run < 63) ++run;
    if (run > 1 || line[i] >= 0xC0) {
      data.push_back(static_cast<uint8_t>(0xC0 | run));
      data.push_back(line[i]);
    } else {
      data.push_back(line[i]);
    }
    i += run;
  }
}

inline std::string PcxBytes(const PcxPicture& p) {
  std::string bytes(128, '\0');
  auto word = [&](int at, int value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
  };
  bytes[0] = 10;
  bytes[1] = 5;
  bytes[2] = 1;
  bytes[3] = static_cast<char>(p.bits_per_pixel);
  word(4, p.xmin);
  word(6, p.ymin);
  word(8, p.xmax);
  word(10, p.ymax);
  for (int i = 0; i < 48; ++i) bytes[16 + i] = static_cast<char>(p.palette[i]);
  bytes[65] = static_cast<char>(p.planes);
  word(66, p.bytes_per_plane);
  bytes.append(p.data.begin(), p.data.end());
  bytes.append(p.padding, '\0');
  if (p.colour_palette) {
    bytes.push_back(12);
    bytes.append(reinterpret_cast<const char*>(p.colour_levels), 768);
  } else {
    bytes.append(769, '\0');  // the tail a marker would sit in, marker 0
  }
  return bytes;
}

inline std::filesystem::path WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace gkit_test
