#include "gkit/text_fast.h"

#include "gkit/kit_state.h"
#include "gkit/planar_registers.h"
#include "gkit/text_glyphs.h"
#include "gkit/video_memory.h"
#include "platform/pc/adapter.h"

namespace gkit {

namespace {
constexpr uint32_t kInterleaveBank = 0x2000;

// Rounds down, where plain division rounds towards zero: -3 gives -(10 / 8) = -1. PaintGlyph then
// gets a shift of 5 rather than a negative one.
int FloorDiv8(int value) { return value >= 0 ? value / 8 : -((7 - value) / 8); }

// How one mode takes a byte of ink pixels at byte column `column` of row y.
class InkWriter {
 public:
  virtual ~InkWriter() = default;
  // A column is eight pixels wide in every mode, also where it takes two page bytes.
  virtual int ColumnBytes() const = 0;
  virtual void Paint(int y, int column, uint8_t ink) = 0;
};

// 16-colour planar modes: the ink pixels cleared in every plane, then set in
// the colour's planes (flipped there in exclusive-or mode).
class PlanarInk : public InkWriter {
 public:
  explicit PlanarInk(int colour) : colour_(static_cast<uint8_t>(colour & kAllPlanes)) {
    SetGraphics(pc::kGraphicsMode, 0);
    SetGraphics(pc::kEnableSetReset, 0);
    SetGraphics(pc::kDataRotate, DrawFunction());
  }
  ~PlanarInk() override {
    SetGraphics(pc::kBitMask, 0xFF);
    SetMapMask(kAllPlanes);
    SetGraphics(pc::kDataRotate, kFunctionReplace);
  }
  int ColumnBytes() const override { return (Kit().Width + 7) / 8; }
  void Paint(int y, int column, uint8_t ink) override {
    const Paragraph base = Kit().DrawPageBase;
    const uint32_t offset = static_cast<uint32_t>(y) * static_cast<uint32_t>(Kit().BytesPerLine) + column;
    SetGraphics(pc::kBitMask, ink);
    SetMapMask(kAllPlanes);
    ReadMemory(base, offset);
    WriteMemory(base, offset, 0);
    SetMapMask(colour_);
    WriteMemory(base, offset, ink);
  }

 private:
  uint8_t colour_;
};

// One bit per pixel (modes 6 and 20): an odd colour sets the ink, an even
// one clears it, exclusive-or mode flips it.
class MonochromeInk : public InkWriter {
 public:
  MonochromeInk(int colour, bool hercules) : set_(colour & 1), hercules_(hercules) {}
  int ColumnBytes() const override { return (Kit().Width + 7) / 8; }
  void Paint(int y, int column, uint8_t ink) override {
    // Row 7 is at 90 + 3 * 0x2000 in mode 20, with four banks, and at 3 * 80 + 0x2000 in mode 6,
    // with two.
    const uint32_t offset = hercules_ ? (y / 4) * 90u + (y % 4) * kInterleaveBank + column
                                      : (y / 2) * 80u + (y % 2) * kInterleaveBank + column;
    const Paragraph base = Kit().DrawPageBase;
    const uint8_t old = ReadMemory(base, offset);
    // Exclusive-or mode is tested first, so an even colour flips the ink there too.
    const uint8_t value = Kit().XorMode ? old ^ ink : set_ ? old | ink : old & static_cast<uint8_t>(~ink);
    WriteMemory(base, offset, value);
  }

 private:
  bool set_, hercules_;
};

// Two bits per pixel (modes 4 and 5): each ink pixel takes the colour.
class FourColourInk : public InkWriter {
 public:
  explicit FourColourInk(int colour) : colour_(static_cast<uint8_t>(colour & 3)) {}
  int ColumnBytes() const override { return (Kit().Width + 7) / 8; }
  void Paint(int y, int column, uint8_t ink) override {
    const Paragraph base = Kit().DrawPageBase;
    for (int half = 0; half < 2; ++half) {
      // Eight pixels at two bits each fill two bytes: column 3 covers bytes 6 and 7 of the row.
      const uint32_t offset = (y / 2) * 80u + (y % 2) * kInterleaveBank + 2u * column + half;
      uint8_t value = ReadMemory(base, offset);
      for (int p = 0; p < 4; ++p) {
        if (!(ink & (0x80 >> (4 * half + p)))) continue;
        // The leftmost pixel sits in the top two bits. In the second half, p = 2 tests ink bit
        // 0x02 and changes the bits at shift 2.
        const int shift = 6 - 2 * p;
        value = Kit().XorMode ? static_cast<uint8_t>(value ^ (colour_ << shift))
                              : static_cast<uint8_t>((value & ~(3 << shift)) | (colour_ << shift));
      }
      WriteMemory(base, offset, value);
    }
  }

 private:
  uint8_t colour_;
};

// Each glyph row shifted to the pixel position and spread over the bytes it
// covers; nothing outside the recorded screen is touched.
void PaintGlyph(InkWriter& writer, const Glyph& glyph, int x, int top) {
  const int columns = writer.ColumnBytes();
  for (int r = 0; r < glyph.row_count; ++r) {
    const int y = top + r;
    if (y < 0 || y >= Kit().Height) continue;
    const uint8_t* row = glyph.rows + r * glyph.bytes_per_row;
    for (int k = 0; k < glyph.bytes_per_row; ++k) {
      if (row[k] == 0) continue;
      const int pixel = x + 8 * k;
      const int column = FloorDiv8(pixel);
      const int shift = pixel - 8 * column;
      // At pixel 13 the column is 1 and the shift 5, so 0xFF becomes 0x07 there and 0xF8 in column
      // 2. With shift 0 the second part is empty.
      const uint8_t parts[2] = {static_cast<uint8_t>(row[k] >> shift),
                                static_cast<uint8_t>(shift ? row[k] << (8 - shift) : 0)};
      for (int b = 0; b < 2; ++b) {
        // Testing each part by itself lets a glyph that straddles a side edge show its visible
        // columns.
        if (parts[b] && column + b >= 0 && column + b < columns) writer.Paint(y, column + b, parts[b]);
      }
    }
  }
}

void DrawWith(InkWriter& writer, const FontSlot& slot, const char* text) {
  TextCursorPosition& cursor = Kit().TextCursor;
  for (const char* c = text; *c; ++c) {
    // Plain char may be signed; the cast keeps codes above 127 positive.
    const auto code = static_cast<uint8_t>(*c);
    bool moves;
    const Advance advance = AdvanceOf(slot, code, 0, 0, moves);
    Glyph glyph;
    // A space or a missing glyph paints nothing, yet the cursor still moves if AdvanceOf says so.
    if (code != kSpace && FindGlyph(slot, code, glyph)) {
      // The cursor marks the baseline, so the slot's baseline is taken off to reach the row from
      // which glyph.top counts.
      PaintGlyph(writer, glyph, cursor.x + glyph.left, cursor.y - slot.baseline + glyph.top);
    }
    if (moves) MoveCursor(cursor.x, cursor.y, 0, advance);
  }
}
}  // namespace

void DrawTextFast(const FontSlot& slot, const char* text, int colour) {
  switch (Kit().KitMode) {
    case 4:
    case 5: {
      FourColourInk writer(colour);
      DrawWith(writer, slot, text);
      return;
    }
    case 6:
    case 20: {
      MonochromeInk writer(colour, Kit().KitMode == 20);
      DrawWith(writer, slot, text);
      return;
    }
    default: {
      // The destructor resets the registers as this block is left, after the last glyph.
      PlanarInk writer(colour);
      DrawWith(writer, slot, text);
      return;
    }
  }
}

}  // namespace gkit
