#pragma once
// Font files of the five formats, generated for the tests.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gkit/font_scramble.h"

namespace gkit_test {

using Bytes = std::vector<uint8_t>;

inline std::string AsString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

inline void Scramble(Bytes& bytes, size_t from = 0) {
  for (size_t i = from; i < bytes.size(); ++i) bytes[i] ^= gkit::kFontScrambleKey[(i - from) % gkit::kFontScrambleKey.size()];
}

// FY: glyphs of `bands` 8-row bands of `width` column bytes (bit 7 the top
// row of the band), each glyph_bytes long in the file.
struct FyFont {
  uint16_t glyph_bytes;
  uint8_t width, bands, width_gap;
  std::vector<Bytes> glyphs;  // one per character, glyph_bytes each
  std::array<uint8_t, 96> widths{};
};

// The usual coding: runs of three or more, and every 55h, as 55h count value.
inline void EncodeRuns(Bytes& out, const Bytes& plain) {
  for (size_t i = 0; i < plain.size();) {
    size_t run = 1;
    while (i + run < plain.size() && plain[i + run] == plain[i] && run < 255) ++run;
    if (run >= 3 || plain[i] == 0x55) {
      out.insert(out.end(), {0x55, static_cast<uint8_t>(run), plain[i]});
    } else {
      out.insert(out.end(), plain.begin() + static_cast<long>(i), plain.begin() + static_cast<long>(i + run));
    }
    i += run;
  }
}

// The header stored as its 8 plain bytes, then the coded body, scrambled.
inline Bytes FyBytes(const FyFont& font) {
  Bytes stored{static_cast<uint8_t>(font.glyph_bytes & 0xFF),
               static_cast<uint8_t>(font.glyph_bytes >> 8),
               font.width,
               font.bands,
               static_cast<uint8_t>(font.glyphs.size()),
               0,
               font.width_gap,
               0};
  Bytes body;
  for (const Bytes& glyph : font.glyphs) body.insert(body.end(), glyph.begin(), glyph.end());
  body.insert(body.end(), font.widths.begin(), font.widths.end());
  EncodeRuns(stored, body);
  Scramble(stored);
  return stored;
}

// GEN and SMS: the slot's 13 fixed bytes, the widths, the bitmap.
struct FixedFont {
  int8_t baseline;
  uint8_t count, first, proportional;
  int8_t width, height;
  uint16_t bytes_per_row, bytes_per_glyph;
  int8_t space_advance, width_gap, height_gap;
  std::array<uint8_t, 96> widths{};
  Bytes bitmap;
};

inline Bytes FixedBytes(const FixedFont& f, bool scrambled_bitmap) {
  Bytes bytes{static_cast<uint8_t>(f.baseline), f.count, f.first, f.proportional,
              static_cast<uint8_t>(f.width), static_cast<uint8_t>(f.height),
              static_cast<uint8_t>(f.bytes_per_row & 0xFF), static_cast<uint8_t>(f.bytes_per_row >> 8),
              static_cast<uint8_t>(f.bytes_per_glyph & 0xFF), static_cast<uint8_t>(f.bytes_per_glyph >> 8),
              static_cast<uint8_t>(f.space_advance), static_cast<uint8_t>(f.width_gap),
              static_cast<uint8_t>(f.height_gap)};
  bytes.insert(bytes.end(), f.widths.begin(), f.widths.end());
  const size_t bitmap_start = bytes.size();
  bytes.insert(bytes.end(), f.bitmap.begin(), f.bitmap.end());
  if (scrambled_bitmap) Scramble(bytes, bitmap_start);
  return bytes;
}

// SET: the 344-byte header; kind 20 adds six tables of 95 words at 59.
struct SetFont {
  uint8_t kind;
  uint8_t baseline_plus_one, count, first, proportional, width, height, bytes_per_row;
  uint8_t space_advance, width_gap, height_gap;
  std::array<uint8_t, 95> header_widths{};  // at 249 + first
  std::array<std::array<uint16_t, 95>, 6> tables{};
  Bytes bitmap;
};

inline Bytes SetBytes(const SetFont& f) {
  Bytes bytes(344, 0);
  bytes[0] = f.kind;
  bytes[15] = f.baseline_plus_one;
  bytes[16] = f.count;
  bytes[17] = f.first;
  bytes[18] = f.proportional;
  bytes[19] = f.width;
  bytes[20] = f.height;
  bytes[21] = f.bytes_per_row;
  bytes[22] = f.space_advance;
  bytes[23] = f.width_gap;
  bytes[24] = f.height_gap;
  for (size_t i = 0; i < f.header_widths.size() && 249 + f.first + i < 344; ++i) bytes[249 + f.first + i] = f.header_widths[i];
  if (f.kind == 20) {
    bytes.resize(1199, 0);
    for (size_t t = 0; t < 6; ++t)
      for (size_t i = 0; i < 95; ++i) {
        bytes[59 + t * 190 + 2 * i] = static_cast<uint8_t>(f.tables[t][i] & 0xFF);
        bytes[59 + t * 190 + 2 * i + 1] = static_cast<uint8_t>(f.tables[t][i] >> 8);
      }
  }
  bytes.insert(bytes.end(), f.bitmap.begin(), f.bitmap.end());
  return bytes;
}

}  // namespace gkit_test
