/*
 * Fills a table with one bitmap for each of the 256 CP437 codes at a single height. A hand-drawn
 * glyph wins; otherwise the sources are searched in order by the code's Unicode code point, so
 * their order is their priority. A code left without a usable glyph ends the build with an
 * exception that names it.
 */
#include "cp437_font.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "hand_glyphs.h"
#include "platform/pc/cp437.h"

namespace fontgen {
namespace {

bool IsSpace(char32_t code_point) { return code_point == 0x0020 || code_point == 0x00A0; }

bool IsBlank(const std::vector<std::uint8_t>& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

[[noreturn]] void Fail(const char* what, int height, int code, char32_t code_point) {
  char message[96];
  std::snprintf(message, sizeof message, "%s %d-row glyph for code %02Xh (U+%04X)", what, height, code,
                static_cast<unsigned>(code_point));
  throw std::runtime_error(message);
}

}  // namespace

Cp437Font BuildCp437Font(int height, const std::vector<NamedFont>& sources) {
  for (const NamedFont& source : sources) {
    if (source.font.height != height) {
      throw std::runtime_error(source.name + " has glyphs of height " +
                               std::to_string(source.font.height) + ", not " + std::to_string(height));
    }
  }
  Cp437Font result;
  result.height = height;
  for (int code = 0; code < 256; ++code) {
    auto& glyph = result.glyphs[static_cast<std::size_t>(code)];
    auto& origin = result.origin[static_cast<std::size_t>(code)];
    const char32_t code_point = pc::Cp437ToUnicode(static_cast<std::uint8_t>(code));
    // The continue also skips the blank check below, which applies to glyphs from the sources
    // alone.
    if (auto drawn = HandDrawnGlyph(code, height)) {
      glyph = std::move(*drawn);
      origin = "drawn by hand";
      continue;
    }
    for (const NamedFont& source : sources) {
      const auto found = source.font.primary_glyph.find(code_point);
      if (found != source.font.primary_glyph.end()) {
        glyph = source.font.glyphs[static_cast<std::size_t>(found->second)];
        origin = source.name;
        break;
      }
    }
    // An empty vector marks a code that no source covers. This test has to come first, because
    // IsBlank is true for an empty vector as well.
    if (glyph.empty()) Fail("no", height, code, code_point);
    if (!IsSpace(code_point) && IsBlank(glyph)) Fail("a blank", height, code, code_point);
  }
  return result;
}

}  // namespace fontgen
