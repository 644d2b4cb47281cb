/*
 * Turns PCX colours into adapter palette settings. Header entries are reduced to two bits per
 * primary and set together as EGA codes; the 256-colour palette is reduced to six bits per primary
 * and goes to the colour registers.
 */
#include "gkit/pcx_palette.h"

#include "gkit/kit_heap.h"
#include "platform/pc/video_bios.h"

namespace gkit {

namespace {
// 0 to 3: the level of one 8-bit primary on the EGA's two intensity bits.
int Level(uint8_t value) { return value < 0x40 ? 0 : value < 0x80 ? 1 : value < 0xC0 ? 2 : 3; }

uint8_t PrimaryBits(uint8_t value, uint8_t low_intensity_bit, uint8_t high_intensity_bit) {
  const int level = Level(value);
  return static_cast<uint8_t>(((level & 1) ? low_intensity_bit : 0) | ((level & 2) ? high_intensity_bit : 0));
}

// Maps 0-255 to the 0-63 range of the colour registers: 255 becomes 63.
uint8_t SixBitLevel(uint8_t value) { return static_cast<uint8_t>(value / 4); }
}  // namespace

// Each primary has a low and a high intensity bit. Red 80h, green 40h, blue FFh have levels 2, 1
// and 3, giving 04h | 10h | 09h = 1Dh.
uint8_t EgaPaletteCode(uint8_t red, uint8_t green, uint8_t blue) {
  return static_cast<uint8_t>(PrimaryBits(red, 0x20, 0x04) | PrimaryBits(green, 0x10, 0x02) |
                              PrimaryBits(blue, 0x08, 0x01));
}

void LoadHeaderPalette(const uint8_t entries[48]) {
  uint8_t registers[17] = {};
  for (int i = 0; i < 16; ++i) registers[i] = EgaPaletteCode(entries[3 * i], entries[3 * i + 1], entries[3 * i + 2]);
  pc::SetAllPaletteRegisters(registers);
}

bool LoadColourPalette(KitFile& file) {
  auto* block = static_cast<uint8_t*>(KitAllocate(kColourPaletteBytes));
  if (block != nullptr) {
    const bool complete = file.Read(block, kColourPaletteBytes) == kColourPaletteBytes;
    // With the block, a short read changes no register.
    if (complete) {
      for (uint32_t i = 0; i < kColourPaletteBytes; ++i) block[i] = SixBitLevel(block[i]);
      pc::SetColourRegisters(0, 256, block);
    }
    KitFree(block);
    return complete;
  }
  // Without a block, entries are set as they are read, so those before a short read stay changed.
  for (int index = 0; index < 256; ++index) {
    uint8_t entry[3];
    if (file.Read(entry, 3) != 3) return false;
    for (uint8_t& level : entry) level = SixBitLevel(level);
    pc::SetColourRegisters(index, 1, entry);
  }
  return true;
}

}  // namespace gkit
