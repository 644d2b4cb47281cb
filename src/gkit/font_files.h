#pragma once
// Loading a font slot from a font file: the reader is chosen by the ending
// of the upper-cased name.
#include "gkit/font_slots.h"

namespace gkit {

// Opens `name` read-only (-3 when it cannot be), turns it to upper case in
// place, and runs the reader for its ending: FY, FYI, SET, SMS, GEN, tested
// in this order (-4 for none). Returns the reader's result.
int LoadFontFile(char* name, FontSlot& slot);

}  // namespace gkit
