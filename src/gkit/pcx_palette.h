#pragma once
// The palettes a PCX file carries: the 16-entry header palette as EGA
// palette codes, and the 256-colour palette that follows a marker byte 12 at
// the end of the file.
#include <cstdint>

#include "gkit/kit_file.h"

namespace gkit {

inline constexpr uint8_t kColourPaletteMarker = 12;
inline constexpr uint32_t kColourPaletteBytes = 768;

// The 6-bit EGA colour nearest to an 8-bit red, green and blue.
uint8_t EgaPaletteCode(uint8_t red, uint8_t green, uint8_t blue);

// Palette registers 0-15 from 16 (red, green, blue) entries, border 0.
void LoadHeaderPalette(const uint8_t entries[48]);

// Reads the 768 palette bytes at the file's position into colour registers
// 0-255 (one call, or register by register without memory for a block).
// False when they cannot be read in full.
bool LoadColourPalette(KitFile& file);

}  // namespace gkit
