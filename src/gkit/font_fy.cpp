// FY and FYI files: the whole file scrambled, then run-length coded (55h,
// count, value). The runs that start in the first 8 stored bytes are the
// header; then come the glyphs, each in 8-row bands of column bytes, and the
// width table.
#include <algorithm>
#include <cstdint>

#include "gkit/font_readers.h"
#include "gkit/font_scramble.h"
#include "gkit/kit_heap.h"

namespace gkit {

namespace {
constexpr uint8_t kRunMarker = 0x55;
constexpr uint32_t kHeaderStoredBytes = 8;
constexpr uint32_t kHeaderBytes = 8;
constexpr uint8_t kFirstCharacter = 33;

// The stored bytes as a stream of runs: each token stands for `count`
// copies of `value` (a literal is one copy).
class RunReader {
 public:
  RunReader(const uint8_t* bytes, uint32_t size) : bytes_(bytes), size_(size) {}

  uint32_t position() const { return position_; }

  bool NextToken(uint32_t& count, uint8_t& value) {
    if (position_ >= size_) return false;
    if (bytes_[position_] != kRunMarker) {
      count = 1;
      value = bytes_[position_++];
      return true;
    }
    count = position_ + 1 < size_ ? bytes_[position_ + 1] : 0;
    value = position_ + 2 < size_ ? bytes_[position_ + 2] : 0;
    position_ = std::min(position_ + 3, size_);
    return true;
  }

 private:
  const uint8_t* bytes_;
  uint32_t size_;
  uint32_t position_ = 0;
};

struct FyHeader {
  uint32_t glyph_bytes;  // G, bytes per glyph in the file
  uint32_t width;        // W
  uint32_t bands;        // B
  uint32_t characters;   // N
  uint8_t width_gap;
};

FyHeader ReadHeader(RunReader& runs) {
  uint8_t h[kHeaderBytes] = {};
  uint32_t filled = 0, count;
  uint8_t value;
  while (runs.position() < kHeaderStoredBytes && runs.NextToken(count, value)) {
    for (; count > 0 && filled < kHeaderBytes; --count) h[filled++] = value;
  }
  return FyHeader{static_cast<uint32_t>(h[0] | (h[1] << 8)), h[2], h[3], h[4], h[6]};
}

// Writes a completed file glyph into the slot's bitmap, row by row, and
// raises the slot's height to its lowest ink.
class GlyphWriter {
 public:
  GlyphWriter(const FyHeader& header, FontSlot& slot, uint8_t* bitmap)
      : header_(header), slot_(slot), bitmap_(bitmap), row_bytes_((header.width + 7) / 8) {}

  void Write(uint32_t glyph, const uint8_t* columns) {
    uint8_t* out = bitmap_ + glyph * slot_.bytes_per_glyph;
    for (uint32_t band = 0; band < header_.bands; ++band) {
      for (uint32_t c = 0; c < header_.width; ++c) {
        const uint32_t at = band * header_.width + c;
        const uint8_t column = at < header_.glyph_bytes ? columns[at] : 0;
        for (uint32_t r = 0; r < 8; ++r) {
          if (!(column & (0x80 >> r))) continue;
          const uint32_t row = band * 8 + r;
          out[row * row_bytes_ + c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
          height_ = std::max(height_, row + 1);
        }
      }
    }
  }

  uint32_t height() const { return height_; }

 private:
  const FyHeader& header_;
  FontSlot& slot_;
  uint8_t* bitmap_;
  uint32_t row_bytes_;
  uint32_t height_ = 0;
};

void SetSlotFields(const FyHeader& header, FontSlot& slot) {
  const uint32_t row_bytes = (header.width + 7) / 8;
  slot.width = static_cast<int8_t>(header.width);
  slot.bytes_per_row = static_cast<uint16_t>(row_bytes);
  slot.bytes_per_glyph = static_cast<uint16_t>(8 * header.bands * row_bytes);
  slot.count = static_cast<uint8_t>(header.characters);
  slot.first = kFirstCharacter;
  slot.proportional = 1;
  slot.space_advance = static_cast<int8_t>(header.width / 2);
  slot.width_gap = static_cast<int8_t>(header.width_gap);
  slot.height_gap = 0;
  slot.height = 0;
  slot.kind = kFixedCellFont;
}

// The body: N glyphs of G bytes, then the width table; the rest is ignored.
void ReadBody(RunReader& runs, const FyHeader& header, FontSlot& slot, uint8_t* work, GlyphWriter& writer) {
  const uint64_t glyph_total = uint64_t{header.characters} * header.glyph_bytes;
  const uint64_t total = glyph_total + kWidthTableSize;
  uint64_t consumed = 0;
  uint32_t count;
  uint8_t value;
  while (consumed < total && runs.NextToken(count, value)) {
    for (; count > 0 && consumed < total; --count, ++consumed) {
      if (consumed >= glyph_total) {
        slot.width_table[consumed - glyph_total] = value;
        continue;
      }
      const uint32_t in_glyph = static_cast<uint32_t>(consumed % header.glyph_bytes);
      work[in_glyph] = value;
      if (in_glyph + 1 == header.glyph_bytes) writer.Write(static_cast<uint32_t>(consumed / header.glyph_bytes), work);
    }
  }
}
}  // namespace

int ReadFyFont(KitFile& file, const char* name, FontSlot& slot) {
  uint32_t length = 0;
  if (!DirectoryEntryLength(name, length)) return kFontReadShort;
  auto* stored = static_cast<uint8_t*>(KitAllocate(length == 0 ? 1 : length));
  if (stored == nullptr) return kFontNoFileMemory;
  if (file.Read(stored, length) != length) {
    KitFree(stored);
    return kFontReadShort;
  }
  Unscramble(stored, length);
  RunReader runs(stored, length);
  const FyHeader header = ReadHeader(runs);
  SetSlotFields(header, slot);
  auto* work = static_cast<uint8_t*>(KitAllocate(header.glyph_bytes == 0 ? 1 : header.glyph_bytes));
  if (work == nullptr) {
    KitFree(stored);
    return kFontNoWorkMemory;
  }
  uint8_t* bitmap = AllocateBitmap(slot, header.characters * slot.bytes_per_glyph);
  if (bitmap == nullptr) {
    KitFree(work);
    KitFree(stored);
    return kFontNoBitmapMemory;
  }
  GlyphWriter writer(header, slot, bitmap);
  ReadBody(runs, header, slot, work, writer);
  slot.height = static_cast<int8_t>(writer.height());
  slot.baseline = static_cast<int8_t>(writer.height() - 1);
  KitFree(work);
  KitFree(stored);
  return kFontOk;
}

}  // namespace gkit
