#pragma once
// The graphics kit's eight font slots. A slot is filled once, with one of the
// BIOS character sets (chosen by a reserved name) or with a font file.
#include <cstddef>
#include <cstdint>

namespace gkit {

inline constexpr int kFontSlotCount = 8;
inline constexpr int kWidthTableSize = 96;
inline constexpr int kGlyphTableCount = 6;

// Font kinds.
inline constexpr uint8_t kFixedCellFont = 0;
inline constexpr uint8_t kPerGlyphMetricsFont = 20;

// Results of LoadFont and GetFontInfo.
inline constexpr int kFontOk = 0;
inline constexpr int kFontSlotOutOfRange = -1;
inline constexpr int kFontSlotFilled = -2;  // LoadFont
inline constexpr int kFontSlotEmpty = -2;   // GetFontInfo
inline constexpr int kFontFileNotOpened = -3;
inline constexpr int kFontNameUnknown = -4;

// The first 14 bytes keep the layout of the font files that store them
// verbatim (16-bit values low byte first).
struct FontSlot {
  int8_t baseline;           // rows from the cell top to the baseline row
  uint8_t count;             // codes first to first + count belong to the font
  uint8_t first;             // first character code
  uint8_t proportional;      // 1: advances come from the width table
  int8_t width;              // glyph width in pixels
  int8_t height;             // glyph height in rows
  uint16_t bytes_per_row;
  uint16_t bytes_per_glyph;
  int8_t space_advance;
  int8_t width_gap;          // added to a glyph's width to give its advance
  int8_t height_gap;         // added to a glyph's height when advancing along it
  uint8_t unused;
  uint8_t width_table[kWidthTableSize];  // advance of each glyph, by code - first
  // Glyphs one after another, rows from the top, bit 7 of byte k the
  // leftmost of pixels 8k to 8k + 7. Null while the slot is empty.
  const uint8_t* bitmap;
  uint8_t kind;              // kFixedCellFont or kPerGlyphMetricsFont
  // Per-glyph metrics, by code - first: glyph start in 16-byte units,
  // advance width, x offset, bytes per row, rows, y offset.
  const uint16_t* glyph_tables[kGlyphTableCount];
  // Bytes the bitmap holds: drawing never reads a glyph beyond them.
  uint32_t bitmap_bytes;
};

static_assert(offsetof(FontSlot, bytes_per_row) == 6 && offsetof(FontSlot, space_advance) == 10 &&
              offsetof(FontSlot, height_gap) == 12 && offsetof(FontSlot, width_table) == 14);

extern FontSlot FontSlotTable[kFontSlotCount];

// -1 when any slot holds a font, else 0.
int AnyFontLoaded();

// Fills an empty slot 0 to 7. The names IBMROM, EGA8X8, EGA8X14 and VGA8X16
// (upper or lower case) choose a BIOS character set; any other name is a
// font file, and the name is turned to upper case in place.
int LoadFont(int slot, char* name);

int GetFontInfo(int slot, int16_t* proportional, int16_t* space_advance, int16_t* width_gap, int16_t* height_gap,
                int16_t* height, int16_t* width, int16_t* baseline);

}  // namespace gkit
