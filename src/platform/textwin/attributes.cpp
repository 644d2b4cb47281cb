/*
 * Keeps one table of text attribute bytes for the whole program and looks them up by index.
 * Indices start at 1 and the array at 0, so the accessors check the range and then subtract 1.
 * FillAttributeTable overwrites the whole table, including entries changed through
 * SetAttributeEntry.
 */
#include "platform/textwin/attributes.h"

#include <array>

#include "platform/textwin/attribute_table.h"

namespace textwin {

namespace {
constexpr std::array<uint8_t, 16> kColourPalette = {0x71, 0x31, 0x20, 0x12, 0x4F, 0x50, 0x70, 0x60,
                                                    0x17, 0x13, 0x02, 0x21, 0x74, 0x05, 0x07, 0x06};
constexpr std::array<uint8_t, 16> kMonochromePalette = {0x07, 0x0F, 0x07, 0x0F, 0x70, 0x07, 0x0F, 0x70,
                                                        0x70, 0x07, 0x70, 0x07, 0x0F, 0x0F, 0x70, 0x07};

// Starts with the colour palette, so lookups before the first FillAttributeTable already find
// filled entries.
std::array<uint8_t, kAttributeCount> g_table = [] {
  std::array<uint8_t, kAttributeCount> table{};
  for (int j = 0; j < kAttributeCount; ++j) table[j] = kColourPalette[j % 16];
  return table;
}();

bool InTable(AttributeIndex index) { return index >= 1 && index <= kAttributeCount; }
}  // namespace

void FillAttributeTable(bool colour) {
  const auto& palette = colour ? kColourPalette : kMonochromePalette;
  for (int j = 0; j < kAttributeCount; ++j) g_table[j] = palette[j % 16];
}

void SetAttributeEntry(AttributeIndex index, uint8_t attribute) {
  if (InTable(index)) g_table[index - 1] = attribute;
}

uint8_t AttributeEntry(AttributeIndex index) { return InTable(index) ? g_table[index - 1] : 0; }

// Foreground 7 on background 1 gives 17h.
uint8_t AttributeByte(int foreground, int background) { return static_cast<uint8_t>(foreground + 16 * background); }

}  // namespace textwin
