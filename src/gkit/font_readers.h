#pragma once
// The readers of the five font file formats. Each fills `slot` from the open
// file and returns LoadFont's result; `name` is the file's name for the
// directory search that gives its length.
#include <cstdint>

#include "gkit/font_slots.h"
#include "gkit/kit_file.h"

namespace gkit {

// Results of the readers, beside those of font_slots.h.
inline constexpr int kFontReadShort = -5;      // header, table or FY file
inline constexpr int kFontNoBitmapMemory = -6;  // bitmap or kind-20 table
inline constexpr int kFontSeekFailed = -7;
inline constexpr int kFontBitmapShort = -8;    // bitmap or kind-20 table
inline constexpr int kFontNoFileMemory = -9;   // the FY file block
inline constexpr int kFontNoWorkMemory = -10;  // the FY glyph work block

// FY and FYI: scrambled, run-length coded glyphs in 8-row bands of columns.
int ReadFyFont(KitFile& file, const char* name, FontSlot& slot);
// GEN: the slot's first 13 bytes, the width table, the bitmap.
int ReadGenFont(KitFile& file, const char* name, FontSlot& slot);
// SMS: as GEN with a scrambled bitmap, first character raised by 32.
int ReadSmsFont(KitFile& file, const char* name, FontSlot& slot);
// SET: a 344-byte header, kind 20 with per-glyph metric tables.
int ReadSetFont(KitFile& file, const char* name, FontSlot& slot);

// A zero-filled bitmap block of `bytes` (at least one byte, so that a filled
// slot always has one); records its size with the slot.
uint8_t* AllocateBitmap(FontSlot& slot, uint32_t bytes);

}  // namespace gkit
