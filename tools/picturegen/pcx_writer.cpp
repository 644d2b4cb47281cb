#include "pcx_writer.h"

#include <stdexcept>

#include "platform/fpu/bit_cast.h"

namespace picturegen {
namespace {

constexpr int kPlanes = 4;
constexpr int kBytesPerLine = Picture::kWidth / 8;
constexpr std::size_t kHeaderBytes = 128;
constexpr std::size_t kPaletteMarkerDistance = 769;
constexpr std::uint8_t kPaletteMarker = 12;
constexpr int kMaxRun = 63;
constexpr std::size_t kMaxTailChanges = 64;

// A coded unit: `count` copies of `value`. A single value below C0h is
// written as itself unless `explicit_run` asks for a counted run.
struct Token {
  std::uint8_t value;
  int count;
  bool explicit_run = false;
};

void PutWord(std::vector<std::uint8_t>& out, std::size_t offset, int value) {
  out[offset] = static_cast<std::uint8_t>(value & 0xFF);
  out[offset + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

std::vector<std::uint8_t> MakeHeader(const Picture& picture) {
  std::vector<std::uint8_t> header(kHeaderBytes, 0);
  header[0] = 10;  // ZSoft
  header[1] = 5;   // version
  header[2] = 1;   // run-length coding
  header[3] = 1;   // bits per pixel per plane
  PutWord(header, 8, Picture::kWidth - 1);
  PutWord(header, 10, Picture::kHeight - 1);
  PutWord(header, 12, Picture::kWidth);
  PutWord(header, 14, Picture::kHeight);
  for (std::size_t entry = 0; entry < picture.palette.size(); ++entry) {
    header[16 + 3 * entry] = picture.palette[entry].red;
    header[17 + 3 * entry] = picture.palette[entry].green;
    header[18 + 3 * entry] = picture.palette[entry].blue;
  }
  header[65] = kPlanes;
  PutWord(header, 66, kBytesPerLine);
  PutWord(header, 68, 1);  // colour palette
  for (std::size_t i = 0; i < picture.view.size(); ++i) {
    const auto bits = fpu::BitCast<std::uint32_t>(picture.view[i]);
    for (std::size_t b = 0; b < 4; ++b) header[70 + 4 * i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
  }
  return header;
}

std::uint8_t PlaneByte(const Picture& picture, int y, int plane, int column) {
  std::uint8_t bits = 0;
  for (int pixel = 0; pixel < 8; ++pixel) {
    const int index = picture.At(column * 8 + pixel, y);
    bits = static_cast<std::uint8_t>((bits << 1) | ((index >> plane) & 1));
  }
  return bits;
}

std::vector<Token> Tokenise(const Picture& picture) {
  std::vector<Token> tokens;
  std::uint8_t line[kBytesPerLine];
  for (int y = 0; y < Picture::kHeight; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      for (int column = 0; column < kBytesPerLine; ++column) line[column] = PlaneByte(picture, y, plane, column);
      for (int start = 0; start < kBytesPerLine;) {
        int count = 1;
        while (start + count < kBytesPerLine && count < kMaxRun && line[start + count] == line[start]) ++count;
        tokens.push_back({line[start], count});
        start += count;
      }
    }
  }
  return tokens;
}

std::vector<std::uint8_t> Serialise(const std::vector<std::uint8_t>& header, const std::vector<Token>& tokens) {
  std::vector<std::uint8_t> out = header;
  for (const Token& token : tokens) {
    if (token.count == 1 && token.value < 0xC0 && !token.explicit_run) {
      out.push_back(token.value);
    } else {
      out.push_back(static_cast<std::uint8_t>(0xC0 | token.count));
      out.push_back(token.value);
    }
  }
  return out;
}

}  // namespace

std::vector<std::uint8_t> EncodePcx(const Picture& picture) {
  const std::vector<std::uint8_t> header = MakeHeader(picture);
  std::vector<Token> tokens = Tokenise(picture);
  // Coding a unit at the end of the file one byte longer (a literal as a
  // counted run of one, or one value split off a run) moves the tail, and so
  // the byte at the marker position; step back through the last units until
  // that byte is something else.
  for (std::size_t unit = tokens.size(); unit-- > 0 && tokens.size() - unit <= kMaxTailChanges;) {
    std::vector<std::uint8_t> file = Serialise(header, tokens);
    if (file[file.size() - kPaletteMarkerDistance] != kPaletteMarker) return file;
    Token& token = tokens[unit];
    if (token.count > 1) {
      --token.count;
      tokens.insert(tokens.begin() + static_cast<std::ptrdiff_t>(unit) + 1, Token{token.value, 1, true});
    } else {
      token.explicit_run = true;
    }
  }
  throw std::runtime_error("cannot keep the palette marker out of the image data");
}

}  // namespace picturegen
