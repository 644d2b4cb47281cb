#pragma once
// The fast text renderer: whole glyph rows at a time, left to right with
// upright glyphs, straight into the drawing page of the recorded mode.
#include <cstdint>

#include "gkit/font_slots.h"

namespace gkit {

// Draws `text` from the text cursor and leaves the cursor after it.
void DrawTextFast(const FontSlot& slot, const char* text, int colour);

}  // namespace gkit
