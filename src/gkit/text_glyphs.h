#pragma once
// Glyphs of a font slot as the text renderers paint them, and the cursor's
// advances after each character.
#include <cstdint>

#include "gkit/font_slots.h"

namespace gkit {

inline constexpr uint8_t kSpace = 0x20;

// The rows of one glyph, clipped to the slot's bitmap, and where its top-left
// pixel lies from (cursor x, cursor y - baseline).
struct Glyph {
  const uint8_t* rows = nullptr;
  int row_count = 0;
  int bytes_per_row = 0;
  int left = 0, top = 0;
  int turn_width = 0;  // pixels of each row a turned glyph uses
};

// False when `code` has no glyph in the font (outside first to first + count).
bool FindGlyph(const FontSlot& slot, uint8_t code, Glyph& glyph);

struct Advance {
  int16_t along_x, along_y;  // A and B
};

// How far the cursor moves after `code` in `direction` for glyphs in
// `style`: a space moves by the space advance, a code without a glyph not
// at all (`moves` false).
Advance AdvanceOf(const FontSlot& slot, uint8_t code, int style, int direction, bool& moves);

// The cursor moved by `advance` in `direction` (0 right, 1 left, 2 down,
// 3 up, 4 right and up, 5 left and down, 6 right and down, 7 left and up).
void MoveCursor(int16_t& x, int16_t& y, int direction, const Advance& advance);

}  // namespace gkit
