#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fontgen {

// Glyphs drawn by hand for codes the console fonts lack, only stand in for
// (their "triangles" at 10h and 11h are arrows) or get wrong (the Greek
// letters of the 8-row fonts; the blank pilcrow and misplaced double lines of
// the 14-row ones; the lower half block of the 16-row ones). Rows top to
// bottom, bit 7 leftmost; nothing when no glyph is drawn for this code and
// height.
std::optional<std::vector<std::uint8_t>> HandDrawnGlyph(int code, int height);

}  // namespace fontgen
