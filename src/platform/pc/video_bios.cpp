/*
 * Carries out the INT 10h services on the machine's adapter, cursor and BIOS data bytes, and
 * charges the cost meter for the work. The mode stored by SetVideoMode decides the path: from 0Dh
 * up, scrolling and text output change pixels in the planes relative to display_start, below that
 * they change text cells. Scroll serves both scroll services and the teletype at the bottom of the
 * screen. SetDisplayPage moves display_start, so later drawing lands on the page being shown.
 */
#include "platform/pc/video_bios.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/bios_fonts.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"

namespace pc {

namespace {
constexpr int kCellHeight = 14;
// What a mode set clears: the 64 KiB window of the planar modes, else the
// 16 KiB text buffer.
constexpr int64_t kPlanarClearWords = kPlaneSize / 2;
constexpr int64_t kTextClearWords = 0x4000 / 2;

bool IsGraphicsMode(uint8_t mode) { return mode >= 0x0D; }

Adapter& TheAdapter() { return TheMachine().adapter; }

// Fills pixel rows [first_row, last_row] of columns [left, right] (in 8-pixel
// cells) of the displayed EGA page with `colour`. The BIOS moves and fills
// the bytes of all four planes at once (write mode 1 or set/reset).
void FillGraphicsCells(int first_row, int last_row, int left, int right, uint8_t colour) {
  if (first_row > last_row) return;
  ChargeWordsOf(Work::kVideoWordFill, int64_t{last_row - first_row + 1} * (right - left + 1));
  Adapter& a = TheAdapter();
  for (int y = first_row; y <= last_row; ++y) {
    uint32_t line = a.display_start + static_cast<uint32_t>(y) * kEgaHighBytesPerLine;
    for (int p = 0; p < kPlaneCount; ++p) {
      // Each plane holds one bit of the colour: colour 5 puts FFh in planes 0 and 2 and 00h in
      // planes 1 and 3.
      uint8_t fill = ((colour >> p) & 1) ? 0xFF : 0x00;
      uint8_t* plane = a.MutablePlaneData(p);
      for (int x = left; x <= right; ++x) plane[(line + x) & (kPlaneSize - 1)] = fill;
    }
  }
}

// Charges nothing itself; Scroll charges for the whole move beforehand.
void CopyGraphicsLine(int from, int to, int left, int right) {
  Adapter& a = TheAdapter();
  for (int p = 0; p < kPlaneCount; ++p) {
    uint8_t* plane = a.MutablePlaneData(p);
    for (int x = left; x <= right; ++x) {
      plane[(a.display_start + to * kEgaHighBytesPerLine + x) & (kPlaneSize - 1)] =
          plane[(a.display_start + from * kEgaHighBytesPerLine + x) & (kPlaneSize - 1)];
    }
  }
}

struct Window {
  int top, left, bottom, right;
};

// Limits only the far edges: bottom 255 becomes 24. A top or left beyond the screen stays, so the
// window comes out reversed (top 30, bottom 24) and Scroll leaves it alone.
Window ClampWindow(uint8_t top, uint8_t left, uint8_t bottom, uint8_t right) {
  Window w{top, left, std::min<int>(bottom, kTextRows - 1), std::min<int>(right, kTextColumns - 1)};
  return w;
}

// Moves the contents in place, so each copy loop starts at the edge they move towards; the other
// order would read rows already overwritten.
void Scroll(int lines, bool up, uint8_t attribute, Window w) {
  if (w.top > w.bottom || w.left > w.right) return;
  const int height = w.bottom - w.top + 1;
  // A full-height shift leaves nothing to copy, so clearing is a scroll in which every row is
  // filled.
  if (lines == 0 || lines > height) lines = height;
  Adapter& a = TheAdapter();
  const int width = w.right - w.left + 1;
  if (IsGraphicsMode(a.video_mode)) {
    const int top_px = w.top * kCellHeight, bottom_px = std::min(w.bottom * kCellHeight + kCellHeight - 1, kEgaHighHeight - 1);
    const int shift = lines * kCellHeight;
    ChargeWordsOf(Work::kVideoWordCopy, int64_t{std::max(0, bottom_px - top_px + 1 - shift)} * width);
    if (up) {
      for (int y = top_px; y + shift <= bottom_px; ++y) CopyGraphicsLine(y + shift, y, w.left, w.right);
      FillGraphicsCells(std::max(top_px, bottom_px - shift + 1), bottom_px, w.left, w.right, attribute);
    } else {
      for (int y = bottom_px; y - shift >= top_px; --y) CopyGraphicsLine(y - shift, y, w.left, w.right);
      FillGraphicsCells(top_px, std::min(bottom_px, top_px + shift - 1), w.left, w.right, attribute);
    }
    return;
  }
  Charge(Work::kVideoWordCopy, int64_t{height - lines} * width);
  Charge(Work::kVideoWordFill, int64_t{lines} * width);
  for (int i = 0; i < height; ++i) {
    // Scrolling rows 5 to 10 up by 2 fills row 5 from 7 and row 8 from 10; rows 9 and 10 would
    // need 11 and 12, outside the window, and become blanks.
    int row = up ? w.top + i : w.bottom - i;
    int source = up ? row + lines : row - lines;
    bool inside = up ? source <= w.bottom : source >= w.top;
    for (int c = w.left; c <= w.right; ++c) {
      a.Cell(row, c) = inside ? a.Cell(source, c) : TextCell{0x20, attribute};
    }
  }
}

// Without bit 7 the whole cell is replaced, clear glyph bits becoming colour 0. With it, set bits
// flip the planes the colour names, so drawing the same glyph again restores the cell.
void DrawGlyph(uint8_t character, uint8_t colour, int row, int column) {
  Adapter& a = TheAdapter();
  const bool exclusive = colour & 0x80;
  for (int y = 0; y < kCellHeight; ++y) {
    const uint8_t bits = kFont8x14[character][y];
    const uint32_t offset = (a.display_start + (row * kCellHeight + y) * kEgaHighBytesPerLine + column) & (kPlaneSize - 1);
    for (int p = 0; p < kPlaneCount; ++p) {
      uint8_t ink = ((colour >> p) & 1) ? bits : 0;
      uint8_t* plane = a.MutablePlaneData(p);
      plane[offset] = exclusive ? static_cast<uint8_t>(plane[offset] ^ ink) : ink;
    }
  }
}

void StorePaletteRegister(uint8_t index, uint8_t value) {
  Adapter& a = TheAdapter();
  if (index < kPaletteRegisterCount) a.palette[index] = value & 0x3F;
  else if (index == kPaletteRegisterCount) a.border = value & 0x3F;
}
}  // namespace

void SetVideoMode(uint8_t mode) {
  Charge(Work::kVideoModeSet);
  Machine& m = TheMachine();
  Adapter& a = m.adapter;
  // 90h means mode 10h without clearing; the flag is taken off before the mode is stored, since
  // IsGraphicsMode and GetVideoMode's callers need the plain number.
  const bool keep = mode & 0x80;
  mode &= 0x7F;
  a.video_mode = mode;
  m.BiosByte(kBiosVideoModeAddress) = mode;
  a.ResetRegisters();
  a.ResetPalette();
  a.display_start = 0;
  if (!keep) {
    Charge(Work::kVideoWordFill, IsGraphicsMode(mode) ? kPlanarClearWords : kTextClearWords);
    a.FillPlanes(0);
    a.TextBuffer().fill(TextCell{0x20, 0x07});
  }
  m.cursor_row = m.cursor_column = 0;
}

uint8_t GetVideoMode() {
  Charge(Work::kVideoBiosCall);
  return TheMachine().BiosByte(kBiosVideoModeAddress);
}

void SetDisplayPage(uint8_t page) {
  Charge(Work::kPageFlip);
  Adapter& a = TheAdapter();
  // Page 1 starts at 8000h and page 2 wraps to 0. Modes without a branch here keep their start
  // address.
  if (a.video_mode == kEgaHighMode) a.display_start = (page & 1) * kEgaHighPageSize;
  else if (a.video_mode == 0x0D || a.video_mode == 0x0E) a.display_start = (page & 7) * 0x2000u;
  TheMachine().BiosByte(0x462) = page;
  if (HostHooks* host = TheMachine().host) host->PageShown();
}

uint8_t DisplayPage() { return TheMachine().BiosByte(0x462); }

void ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom, uint8_t right) {
  Charge(Work::kVideoBiosCall);
  Scroll(lines, true, attribute, ClampWindow(top, left, bottom, right));
}

void ScrollDown(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom, uint8_t right) {
  Charge(Work::kVideoBiosCall);
  Scroll(lines, false, attribute, ClampWindow(top, left, bottom, right));
}

void SetCursorPosition(uint8_t row, uint8_t column) {
  Charge(Work::kVideoBiosCall);
  Machine& m = TheMachine();
  m.cursor_row = row;
  m.cursor_column = column;
}

void SetCursorShape(uint8_t start_line, uint8_t end_line) {
  Charge(Work::kVideoBiosCall);
  Machine& m = TheMachine();
  m.cursor_start_line = start_line & 0x1F;
  m.cursor_end_line = end_line & 0x1F;
  m.cursor_enabled = !(start_line & 0x20);
}

// Backspace, carriage return and bell return at once because they never move the cursor down; line
// feed and printed characters go on to the scroll check at the end. Line feed keeps the column, so
// callers send a carriage return first.
void TeletypeOutput(uint8_t character, uint8_t colour) {
  Charge(Work::kVideoBiosCall);
  Machine& m = TheMachine();
  const bool graphics = IsGraphicsMode(m.adapter.video_mode);
  switch (character) {
    case 7: return;
    case 8:
      if (m.cursor_column > 0) --m.cursor_column;
      return;
    case 10: ++m.cursor_row; break;
    case 13: m.cursor_column = 0; return;
    default:
      if (graphics) {
        Charge(Work::kBiosGlyph);
        DrawGlyph(character, colour, std::min<int>(m.cursor_row, kTextRows - 1), m.cursor_column);
      } else {
        Charge(Work::kEgaMemoryWrite);
        m.adapter.Cell(m.cursor_row, m.cursor_column).character = character;
      }
      // After column 79 comes column 0 of the next row; from row 24 that is row 25, which triggers
      // the scroll below.
      if (++m.cursor_column >= kTextColumns) {
        m.cursor_column = 0;
        ++m.cursor_row;
      }
      break;
  }
  if (m.cursor_row >= kTextRows) {
    m.cursor_row = kTextRows - 1;
    // Read before the scroll, so the new bottom row takes the last cell's attribute. Scroll is
    // called directly, which avoids charging a second BIOS call.
    uint8_t fill = graphics ? 0 : m.adapter.Cell(kTextRows - 1, kTextColumns - 1).attribute;
    Scroll(1, true, fill, ClampWindow(0, 0, kTextRows - 1, kTextColumns - 1));
  }
}

void SetPaletteRegister(uint8_t index, uint8_t value) {
  Charge(Work::kVideoBiosCall);
  StorePaletteRegister(index, value);
}

void SetAllPaletteRegisters(const uint8_t registers[17]) {
  Charge(Work::kVideoBiosCall);
  Charge(Work::kEgaPortWrite, 2 * (kPaletteRegisterCount + 1));  // index and value of each
  for (uint8_t i = 0; i <= kPaletteRegisterCount; ++i) StorePaletteRegister(i, registers[i]);
}

void SetColourRegisters(int first, int count, const uint8_t* levels) {
  Charge(Work::kVideoBiosCall);
  // A negative count is charged as 0, matching the loop, which then does nothing; 16 registers
  // cost 1 + 48 = 49 writes.
  Charge(Work::kEgaPortWrite, 1 + 3 * int64_t{std::max(count, 0)});  // the first index, then the levels
  Adapter& a = TheAdapter();
  for (int i = 0; i < count; ++i) {
    DacColour& c = a.dac[(first + i) & (kDacRegisterCount - 1)];
    c.red = levels[3 * i] & 0x3F;
    c.green = levels[3 * i + 1] & 0x3F;
    c.blue = levels[3 * i + 2] & 0x3F;
  }
}

// The result points into the font tables, so the caller must not free it; a selector other than 3
// or 6 gives the 8 x 14 set.
CharacterSet GetCharacterSet(uint8_t selector) {
  Charge(Work::kVideoBiosCall);
  switch (selector) {
    case 3: return {&kFont8x8[0][0], 8};
    case 6: return {&kFont8x16[0][0], 16};
    default: return {&kFont8x14[0][0], 14};
  }
}

}  // namespace pc
