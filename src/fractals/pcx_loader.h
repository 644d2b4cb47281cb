#pragma once
// A 16-colour ZSoft PCX picture read straight into page 0 of the EGA planes,
// at its own header coordinates, 80 bytes per screen row.
#include <cstdint>

namespace fractals {

// Sets the 640 x 350 mode, loads the picture's palette into the palette
// registers and its header floats into JuliaView, and ORs the decoded plane
// bytes onto the cleared screen. Returns the picture's X max; 0, with a
// message on the standard output and the screen untouched, when the file
// cannot be opened or is not a ZSoft file. What lies beyond the screen or
// the end of the file is not drawn.
uint16_t LoadPcxPicture(const char* name);

}  // namespace fractals
