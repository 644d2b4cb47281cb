/*
 * Finds a character's bitmap rows and placement in a font slot, and works out the cursor step
 * after it. FindGlyph reads per-glyph tables or one fixed cell size, then cuts the row count to
 * what the bitmap holds. AdvanceOf gives the step without a sign and MoveCursor applies the signs,
 * so both must be given the same direction.
 */
#include "gkit/text_glyphs.h"

#include <algorithm>

namespace gkit {

namespace {
constexpr int kMetricEntries = 95;
enum GlyphTable { kStart, kAdvanceWidth, kXOffset, kBytesPerRow, kRows, kYOffset };
constexpr uint32_t kStartUnit = 16;

// The comparison is inclusive, so count is the highest index: first 32 and count 94 accept codes
// 32 to 126.
bool HasGlyph(const FontSlot& slot, uint8_t code) { return code >= slot.first && code - slot.first <= slot.count; }

int NonNegative(int value) { return value < 0 ? 0 : value; }

// The advance width of glyph `index`: from the width table in a
// proportional font, else the glyph width.
int WidthOf(const FontSlot& slot, int index) {
  if (slot.proportional == 1 && index < kWidthTableSize) return slot.width_table[index];
  return slot.width;
}

// Rows of `bytes_per_row` bytes from `start` that lie inside the bitmap.
int RowsInside(const FontSlot& slot, uint32_t start, int bytes_per_row, int rows) {
  // Returning early keeps the subtraction below from wrapping and the division from meeting zero.
  // With 100 bitmap bytes, start 95 and 2 bytes a row, two whole rows fit and the odd byte is
  // dropped.
  if (bytes_per_row <= 0 || start >= slot.bitmap_bytes) return 0;
  return std::min<int>(rows, static_cast<int>((slot.bitmap_bytes - start) / static_cast<uint32_t>(bytes_per_row)));
}
}  // namespace

bool FindGlyph(const FontSlot& slot, uint8_t code, Glyph& glyph) {
  if (!HasGlyph(slot, code)) return false;
  const int index = code - slot.first;
  glyph = Glyph{};
  if (slot.kind == kPerGlyphMetricsFont) {
    if (index >= kMetricEntries) return true;  // no metrics: nothing to paint
    // Start entries count 16-byte units: an entry of 3 means byte 48.
    const uint32_t start = kStartUnit * slot.glyph_tables[kStart][index];
    glyph.bytes_per_row = slot.glyph_tables[kBytesPerRow][index];
    glyph.row_count = RowsInside(slot, start, glyph.bytes_per_row, slot.glyph_tables[kRows][index]);
    glyph.rows = slot.bitmap + start;
    glyph.left = slot.glyph_tables[kXOffset][index];
    glyph.top = slot.glyph_tables[kYOffset][index];
    glyph.turn_width = slot.proportional == 1 ? WidthOf(slot, index) : 8 * glyph.bytes_per_row;
  } else {
    const uint32_t start = static_cast<uint32_t>(index) * slot.bytes_per_glyph;
    glyph.bytes_per_row = slot.bytes_per_row;
    glyph.row_count = RowsInside(slot, start, glyph.bytes_per_row, NonNegative(slot.height));
    glyph.rows = slot.bitmap + start;
    glyph.turn_width = WidthOf(slot, index);
  }
  // Two bytes a row hold 16 pixels, so a width of 20 becomes 16.
  glyph.turn_width = std::clamp(glyph.turn_width, 0, 8 * glyph.bytes_per_row);
  return true;
}

Advance AdvanceOf(const FontSlot& slot, uint8_t code, int style, int direction, bool& moves) {
  moves = true;
  // Tested before the glyph lookup, so a space moves the cursor even in a font without a glyph for
  // it.
  if (code == kSpace) return Advance{slot.space_advance, slot.space_advance};
  if (!HasGlyph(slot, code)) {
    moves = false;
    return Advance{0, 0};
  }
  const int width = WidthOf(slot, code - slot.first);
  const int height = slot.height;
  const bool turned = style == 2 || style == 6;
  const auto advance = [](int a, int b) { return Advance{static_cast<int16_t>(a), static_cast<int16_t>(b)}; };
  if (direction <= 1) {
    const int a = turned ? height + slot.height_gap : width + slot.width_gap;
    return advance(a, 0);
  }
  if (direction <= 3) {
    const int b = turned ? width + slot.width_gap : height + slot.height_gap;
    return advance(0, b);
  }
  // Diagonal steps leave out both gaps.
  return turned ? advance(height, width) : advance(width, height);
}

void MoveCursor(int16_t& x, int16_t& y, int direction, const Advance& advance) {
  // Indexed by direction, which must be 0 to 7. Direction 4 with an advance of (8, 14) adds 8 to x
  // and takes 14 from y.
  constexpr int kSignX[8] = {1, -1, 0, 0, 1, -1, 1, -1};
  constexpr int kSignY[8] = {0, 0, 1, -1, -1, 1, 1, -1};
  x = static_cast<int16_t>(x + kSignX[direction] * advance.along_x);
  y = static_cast<int16_t>(y + kSignY[direction] * advance.along_y);
}

}  // namespace gkit
