// SET files: a 344-byte header; the bitmap follows it, or, for kind 20, six
// tables of per-glyph metrics come first.
#include <algorithm>
#include <cstdint>

#include "gkit/font_readers.h"
#include "gkit/kit_heap.h"

namespace gkit {

namespace {
constexpr uint32_t kHeaderBytes = 344;
// The width bytes in the header are indexed by the raw character code, so the reader adds the
// font's first code to this offset.
constexpr uint32_t kWidthsInHeader = 249;
// The kind-20 tables begin inside the 344 bytes already read as the header, so those bytes are
// read a second time as table data.
constexpr int64_t kTablesOffset = 59;
constexpr uint32_t kTableEntries = 95;
constexpr uint32_t kTableBytes = kTableEntries * 2;
constexpr uint32_t kKind20BitmapOffset = kTablesOffset + kGlyphTableCount * kTableBytes;  // 1199
constexpr int kAdvanceTable = 1;
constexpr uint8_t kFirstOffset = 32;
constexpr uint8_t kKind20FirstOffset = 31;

// Leaves slot.first at the raw header code. The readers below raise it as their last change to it,
// because the widths are located by the raw code.
void ApplyHeader(const uint8_t (&h)[kHeaderBytes], FontSlot& slot) {
  slot.kind = h[0];
  slot.baseline = static_cast<int8_t>(h[15] - 1);
  slot.count = h[16];
  slot.first = h[17];
  slot.proportional = h[18];
  slot.width = static_cast<int8_t>(h[19]);
  slot.height = static_cast<int8_t>(h[20]);
  slot.bytes_per_row = h[21];
  // Both factors are unsigned bytes, so the product is at most 255 * 255 = 65025 and fits 16 bits.
  slot.bytes_per_glyph = static_cast<uint16_t>(h[20] * h[21]);
  slot.space_advance = static_cast<int8_t>(h[22]);
  slot.width_gap = static_cast<int8_t>(h[23]);
  slot.height_gap = static_cast<int8_t>(h[24]);
}

// Bytes from `offset` to the end of the file; false when the file is shorter.
bool BytesFrom(const char* name, uint32_t offset, uint32_t& bytes) {
  uint32_t length = 0;
  if (!DirectoryEntryLength(name, length) || length < offset) return false;
  bytes = length - offset;
  return true;
}

// A length that cannot be found, a file shorter than the header and a failed allocation all return
// kFontNoBitmapMemory.
int ReadFixedCellSet(KitFile& file, const char* name, const uint8_t (&h)[kHeaderBytes], FontSlot& slot) {
  const uint32_t from = kWidthsInHeader + h[17];
  const uint32_t in_header = from < kHeaderBytes ? kHeaderBytes - from : 0;
  // Three limits apply: the font's count, the slot's table and the end of the header. With h[17] =
  // 10 the widths start at 259, so at most 85 are copied; from h[17] = 95 on none are.
  const uint32_t widths = std::min({uint32_t{h[16]}, uint32_t{kWidthTableSize}, in_header});
  if (widths > 0) std::copy_n(h + from, widths, slot.width_table);
  uint32_t bytes = 0;
  uint8_t* bitmap = BytesFrom(name, kHeaderBytes, bytes) ? AllocateBitmap(slot, bytes) : nullptr;
  if (bitmap == nullptr) return kFontNoBitmapMemory;
  if (!file.Seek(kHeaderBytes)) return kFontSeekFailed;
  if (file.Read(bitmap, bytes) != bytes) return kFontBitmapShort;
  slot.first = static_cast<uint8_t>(slot.first + kFirstOffset);
  return kFontOk;
}

// Gets the tables and the bitmap block before reading into them. Each table goes into the slot as
// soon as it is allocated, so after an early return the slot still refers to it.
int ReadKind20Set(KitFile& file, const char* name, FontSlot& slot) {
  uint16_t* tables[kGlyphTableCount];
  for (int t = 0; t < kGlyphTableCount; ++t) {
    tables[t] = static_cast<uint16_t*>(KitAllocate(kTableBytes));
    if (tables[t] == nullptr) return kFontNoBitmapMemory;
    slot.glyph_tables[t] = tables[t];
  }
  uint32_t bytes = 0;
  uint8_t* bitmap = BytesFrom(name, kKind20BitmapOffset, bytes) ? AllocateBitmap(slot, bytes) : nullptr;
  if (bitmap == nullptr) return kFontNoBitmapMemory;
  // Six tables of 190 bytes read from 59 end at 1199, exactly where the bitmap starts, so no
  // second seek is needed.
  if (!file.Seek(kTablesOffset)) return kFontSeekFailed;
  for (uint16_t* table : tables) {
    uint8_t raw[kTableBytes];
    if (file.Read(raw, kTableBytes) != kTableBytes) return kFontBitmapShort;
    // Joins the bytes low byte first whatever the host's byte order: 34h, 12h gives 1234h.
    for (uint32_t i = 0; i < kTableEntries; ++i) table[i] = static_cast<uint16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
  }
  if (file.Read(bitmap, bytes) != bytes) return kFontBitmapShort;
  slot.first = static_cast<uint8_t>(slot.first + kKind20FirstOffset);
  // Keeps the low byte of each advance, so code that uses width_table also works for this kind.
  // The tables have 95 entries, so the last of the 96 widths is not written.
  for (uint32_t i = 0; i < kTableEntries; ++i) slot.width_table[i] = static_cast<uint8_t>(tables[kAdvanceTable][i]);
  return kFontOk;
}
}  // namespace

// Expects the file at its start. A kind other than 20 is read as a fixed-cell font.
int ReadSetFont(KitFile& file, const char* name, FontSlot& slot) {
  uint8_t header[kHeaderBytes];
  if (file.Read(header, kHeaderBytes) != kHeaderBytes) return kFontReadShort;
  ApplyHeader(header, slot);
  if (slot.kind != kPerGlyphMetricsFont) return ReadFixedCellSet(file, name, header, slot);
  return ReadKind20Set(file, name, slot);
}

}  // namespace gkit
