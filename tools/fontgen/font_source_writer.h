#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cp437_font.h"

namespace fontgen {

struct FontTable {
  std::string name;  // C++ name of the array, e.g. kFont8x14
  Cp437Font font;
  std::string usual_origin;  // not repeated in the glyph comments
};

// Writes the generated source that defines the tables declared in
// platform/pc/bios_fonts.h.
void WriteFontSource(std::ostream& out, const std::vector<FontTable>& tables);

}  // namespace fontgen
