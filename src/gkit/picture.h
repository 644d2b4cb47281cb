#pragma once
// A PCX picture copied straight into the drawing page, row by row from the
// top, with the palette it carries.
#include <cstdint>

namespace gkit {

// 0 shown; a positive DOS error code when the file cannot be opened; -4 the
// seek to the palette marker failed; -5 the marker cannot be read; -1 the
// 256-colour palette, the header or the image data cannot be read in full;
// -2 no memory for the line block.
int16_t ShowPicture(const char* name);

}  // namespace gkit
