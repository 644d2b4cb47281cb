// GEN and SMS files: the slot's first 13 bytes as they stand, the 96-byte
// width table, then the bitmap (scrambled in SMS files).
#include <cstdint>

#include "gkit/font_readers.h"
#include "gkit/font_scramble.h"

namespace gkit {

namespace {
constexpr uint32_t kFixedFieldBytes = 13;
// 13 + 96 = 109, the first byte after the width table.
constexpr int64_t kSmsBitmapOffset = kFixedFieldBytes + kWidthTableSize;
constexpr uint8_t kSmsFirstOffset = 32;

// Low byte first: 34h 12h gives 1234h, whatever the host's byte order.
uint16_t Word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }

int ReadFixedHeader(KitFile& file, FontSlot& slot) {
  uint8_t fields[kFixedFieldBytes];
  uint8_t widths[kWidthTableSize];
  if (file.Read(fields, sizeof fields) != sizeof fields) return kFontReadShort;
  // Fields are copied one by one, so the packed file layout does not depend on how FontSlot is
  // laid out in memory.
  slot.baseline = static_cast<int8_t>(fields[0]);
  slot.count = fields[1];
  slot.first = fields[2];
  slot.proportional = fields[3];
  slot.width = static_cast<int8_t>(fields[4]);
  slot.height = static_cast<int8_t>(fields[5]);
  slot.bytes_per_row = Word(fields + 6);
  slot.bytes_per_glyph = Word(fields + 8);
  slot.space_advance = static_cast<int8_t>(fields[10]);
  slot.width_gap = static_cast<int8_t>(fields[11]);
  slot.height_gap = static_cast<int8_t>(fields[12]);
  // A short read here fails with the fixed fields already in the slot and its width table still as
  // it was.
  if (file.Read(widths, sizeof widths) != sizeof widths) return kFontReadShort;
  for (int i = 0; i < kWidthTableSize; ++i) slot.width_table[i] = widths[i];
  return kFontOk;
}

// Widened before multiplying: 255 glyphs of 65535 bytes make 16,711,425, far more than 16 bits
// hold.
uint32_t BitmapBytes(const FontSlot& slot) { return uint32_t{slot.count} * slot.bytes_per_glyph; }
}  // namespace

int ReadGenFont(KitFile& file, const char*, FontSlot& slot) {
  if (const int result = ReadFixedHeader(file, slot)) return result;
  const uint32_t bytes = BitmapBytes(slot);
  uint8_t* bitmap = AllocateBitmap(slot, bytes);
  if (bitmap == nullptr) return kFontNoBitmapMemory;
  slot.kind = kFixedCellFont;
  // The file stands just past the width table, so no seek is needed. On a short read the slot
  // keeps the bitmap it was given.
  if (file.Read(bitmap, bytes) != bytes) return kFontBitmapShort;
  return kFontOk;
}

int ReadSmsFont(KitFile& file, const char*, FontSlot& slot) {
  if (const int result = ReadFixedHeader(file, slot)) return result;
  // SMS files store the first character less 32: a stored 1 becomes 33.
  slot.first = static_cast<uint8_t>(slot.first + kSmsFirstOffset);
  const uint32_t bytes = BitmapBytes(slot);
  uint8_t* bitmap = AllocateBitmap(slot, bytes);
  if (bitmap == nullptr) return kFontNoBitmapMemory;
  slot.kind = kFixedCellFont;
  if (!file.Seek(kSmsBitmapOffset)) return kFontSeekFailed;
  if (file.Read(bitmap, bytes) != bytes) return kFontBitmapShort;
  // The header was read as plain bytes; the bitmap alone is unscrambled, in place, once all of it
  // has arrived.
  Unscramble(bitmap, bytes);
  return kFontOk;
}

}  // namespace gkit
