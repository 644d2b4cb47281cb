/*
 * Fills the font slots and reports their metrics. LoadFont checks the slot first, then looks for a
 * reserved BIOS name, and passes other names to LoadFontFile. A non-null bitmap is the one sign
 * that a slot is filled: LoadFont, GetFontInfo and AnyFontLoaded all test it, and the zeroed table
 * starts with all slots empty.
 */
#include "gkit/font_slots.h"

#include <cstring>

#include "gkit/font_files.h"
#include "platform/pc/bios_fonts.h"
#include "platform/pc/video_bios.h"

namespace gkit {

FontSlot FontSlotTable[kFontSlotCount] = {};

namespace {
struct BiosFont {
  const char* upper_name;
  const char* lower_name;
  int8_t height;
  int8_t baseline;
  uint8_t count;
  int8_t height_gap;
  uint8_t selector;  // BH of service 1130h; 0 for the system ROM's table
};

constexpr uint8_t kRomTable = 0;

constexpr BiosFont kBiosFonts[] = {
    {"IBMROM", "ibmrom", 8, 6, 128, 8, kRomTable},
    {"EGA8X8", "ega8x8", 8, 6, 255, 8, 3},
    {"EGA8X14", "ega8x14", 14, 10, 255, 14, 2},
    {"VGA8X16", "vga8x16", 16, 11, 255, 16, 6},
};

// Matches the all-upper or all-lower spelling exactly. A mixed form such as Ega8x8 finds nothing
// and is then taken for a file name.
const BiosFont* FindBiosFont(const char* name) {
  for (const BiosFont& font : kBiosFonts) {
    if (std::strcmp(name, font.upper_name) == 0 || std::strcmp(name, font.lower_name) == 0) return &font;
  }
  return nullptr;
}

// Where the BIOS keeps the set: the ROM's 8 x 8 table at F000h:FA6Eh, or
// the address service 1130h returns.
const uint8_t* BiosGlyphs(uint8_t selector) {
  // The ROM table has no selector of its own in the BIOS service, so 0 is caught here and not
  // passed on.
  return selector == kRomTable ? &pc::kFont8x8[0][0] : pc::GetCharacterSet(selector).glyphs;
}

// Points the slot at the BIOS glyphs without copying them, so this bitmap is not a kit heap block.
// The width table stays unset, which fits proportional = 0.
void FillFromBios(FontSlot& slot, const BiosFont& font) {
  slot.baseline = font.baseline;
  slot.count = font.count;
  slot.first = 0;
  slot.proportional = 0;
  slot.width = 8;
  slot.height = font.height;
  slot.bytes_per_row = 1;
  // One byte per row makes the glyph size equal to the height: 14 bytes for EGA8X14.
  slot.bytes_per_glyph = static_cast<uint16_t>(font.height);
  slot.space_advance = 8;
  slot.width_gap = 0;
  slot.height_gap = font.height_gap;
  slot.kind = kFixedCellFont;
  slot.bitmap = BiosGlyphs(font.selector);
  slot.bitmap_bytes = static_cast<uint32_t>(pc::kGlyphCount * font.height);
}
}  // namespace

int AnyFontLoaded() {
  for (const FontSlot& slot : FontSlotTable) {
    if (slot.bitmap) return -1;
  }
  return 0;
}

int LoadFont(int slot, char* name) {
  if (slot < 0 || slot >= kFontSlotCount) return kFontSlotOutOfRange;
  FontSlot& target = FontSlotTable[slot];
  // A filled slot is refused before the name is examined, so its font stays intact.
  if (target.bitmap) return kFontSlotFilled;
  if (const BiosFont* font = FindBiosFont(name)) {
    FillFromBios(target, *font);
    return kFontOk;
  }
  return LoadFontFile(name, target);
}

// On an error the outputs keep their old values. On success all seven pointers are written without
// a null test, so each must be valid.
int GetFontInfo(int slot, int16_t* proportional, int16_t* space_advance, int16_t* width_gap, int16_t* height_gap,
                int16_t* height, int16_t* width, int16_t* baseline) {
  if (slot < 0 || slot >= kFontSlotCount) return kFontSlotOutOfRange;
  const FontSlot& font = FontSlotTable[slot];
  if (!font.bitmap) return kFontSlotEmpty;
  *proportional = font.proportional;
  *space_advance = font.space_advance;
  *width_gap = font.width_gap;
  *height_gap = font.height_gap;
  *height = font.height;
  *width = font.width;
  *baseline = font.baseline;
  return kFontOk;
}

}  // namespace gkit
