#pragma once
// The general text renderer: any of the eight directions and four glyph
// styles, each ink pixel plotted through the kit's pixel routine.
#include "gkit/font_slots.h"

namespace gkit {

void DrawTextGeneral(const FontSlot& slot, const char* text, int direction, int colour, int style);

}  // namespace gkit
