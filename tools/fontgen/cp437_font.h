#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "psf_font.h"

namespace fontgen {

struct Cp437Font {
  int height = 0;
  std::array<std::vector<std::uint8_t>, 256> glyphs;
  std::array<std::string, 256> origin;  // where each glyph came from, for the listing
};

struct NamedFont {
  std::string name;
  PsfFont font;
};

// Builds the 256 glyphs of one height. Each code takes its hand-drawn glyph,
// else the glyph made for its code point in the first of `sources` that has
// one. Throws std::runtime_error when a source has another height, or a code
// finds no glyph or a blank one although it is not a space.
Cp437Font BuildCp437Font(int height, const std::vector<NamedFont>& sources);

}  // namespace fontgen
