#include "pcx_reader.h"

#include <stdexcept>
#include <string>

#include "platform/fpu/bit_cast.h"

namespace picturegen {
namespace {

constexpr int kPlanes = 4;
constexpr int kBytesPerLine = Picture::kWidth / 8;

int Word(const std::vector<std::uint8_t>& file, std::size_t offset) { return file[offset] | (file[offset + 1] << 8); }

void Expect(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("PCX: " + what);
}

}  // namespace

Picture DecodePcx(const std::vector<std::uint8_t>& file) {
  Expect(file.size() > 128, "shorter than its header");
  Expect(file[0] == 10 && file[2] == 1 && file[3] == 1, "not a run-length coded ZSoft file of 1 bit per plane");
  Expect(Word(file, 4) == 0 && Word(file, 6) == 0 && Word(file, 8) == Picture::kWidth - 1 &&
             Word(file, 10) == Picture::kHeight - 1,
         "not 640 x 350");
  Expect(file[65] == kPlanes && Word(file, 66) == kBytesPerLine, "not 4 planes of 80 bytes");
  Picture picture;
  for (std::size_t entry = 0; entry < picture.palette.size(); ++entry) {
    picture.palette[entry] = {file[16 + 3 * entry], file[17 + 3 * entry], file[18 + 3 * entry]};
  }
  for (std::size_t i = 0; i < picture.view.size(); ++i) {
    std::uint32_t bits = 0;
    for (std::size_t b = 0; b < 4; ++b) bits |= static_cast<std::uint32_t>(file[70 + 4 * i + b]) << (8 * b);
    picture.view[i] = fpu::BitCast<float>(bits);
  }
  std::size_t at = 128;
  for (int y = 0; y < Picture::kHeight; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (int column = 0; column < kBytesPerLine;) {
        Expect(at < file.size(), "image data ends early");
        int count = 1;
        std::uint8_t value = file[at++];
        if ((value & 0xC0) == 0xC0) {
          count = value & 0x3F;
          Expect(at < file.size(), "image data ends early");
          value = file[at++];
        }
        Expect(column + count <= kBytesPerLine, "a run crosses the end of a line");
        for (int n = 0; n < count; ++n, ++column) {
          for (int pixel = 0; pixel < 8; ++pixel) {
            if ((value >> (7 - pixel)) & 1) picture.At(column * 8 + pixel, y) |= static_cast<std::uint8_t>(1 << plane);
          }
        }
      }
    }
  }
  Expect(at == file.size(), "bytes after the image data");
  return picture;
}

}  // namespace picturegen
