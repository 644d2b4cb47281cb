#pragma once

#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

namespace fontgen {

// A PSF1 console font: 8 pixels wide, one byte per row, bit 7 leftmost.
struct PsfFont {
  int height = 0;
  std::vector<std::vector<std::uint8_t>> glyphs;
  // Code point -> glyph, for the code points a glyph is made for: the first
  // entry of each glyph's Unicode list. Later entries of a list are stand-ins
  // (an arrow for a triangle, a single line for a double one) and are left out.
  std::unordered_map<char32_t, int> primary_glyph;
};

// Reads a gzip-compressed PSF1 font with a Unicode table; throws
// std::runtime_error when the file cannot be read or is malformed.
PsfFont LoadPsfFont(const std::filesystem::path& path);

}  // namespace fontgen
