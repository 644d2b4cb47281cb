#pragma once
// Strings drawn from a font slot at the kit's text cursor, in one of eight
// directions with upright or turned glyphs. The cursor's y is the baseline
// row; each glyph's ink takes the colour, the pixels between keep theirs.
#include <cstdint>

namespace gkit {

void SetTextCursor(int16_t x, int16_t y);

// 0; -1 direction outside 0-7, -2 style not 0, 2, 4 or 6, -3 slot outside
// 0-7, -4 empty slot (nothing drawn, the cursor stays).
int16_t DrawTextAtCursor(int16_t slot, const char* text, int16_t direction, int16_t colour, int16_t style);
// From (x, y) to the right, upright.
int16_t DrawText(int16_t slot, const char* text, int16_t colour, int16_t x, int16_t y);
// From (x, y) downwards, upright.
int16_t DrawTextDown(int16_t slot, const char* text, int16_t colour, int16_t x, int16_t y);

}  // namespace gkit
