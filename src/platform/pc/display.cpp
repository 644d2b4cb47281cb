/*
 * Draws the adapter's state into a frame of RGB pixels, choosing the text or the planar path by
 * video mode. Both paths first resolve the 16 colours through palette and DAC, once per frame, and
 * then only look pixels up in that table.
 */
#include "platform/pc/display.h"

#include <array>

#include "platform/pc/bios_fonts.h"
#include "platform/pc/video_bios.h"

namespace pc {

namespace {
uint32_t DacToRgb(const DacColour& c) {
  // Scales six bits to eight so that 63 becomes exactly 255; 32 gives 8160 / 63 = 129.
  auto level = [](uint8_t six_bit) { return static_cast<uint32_t>((six_bit & 0x3F) * 255 / 63); };
  return (level(c.red) << 16) | (level(c.green) << 8) | level(c.blue);
}

std::array<uint32_t, 16> ColourTable(const Adapter& a) {
  std::array<uint32_t, 16> table{};
  // Two lookups: the colour number selects a palette register, whose low six bits select the DAC
  // entry.
  for (int i = 0; i < 16; ++i) table[i] = DacToRgb(a.dac[a.palette[i] & 0x3F]);
  return table;
}

void RenderText(const Machine& m, bool cursor_phase, Frame& frame) {
  const Adapter& a = m.adapter;
  const auto colours = ColourTable(a);
  constexpr int kCellHeight = 14;
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const TextCell& cell = a.Cell(row, column);
      // Attribute 1Fh gives foreground 15 on background 1. All four high bits select the
      // background, so bit 7 is not treated as blink.
      const uint32_t fg = colours[cell.attribute & 0x0F], bg = colours[(cell.attribute >> 4) & 0x0F];
      const bool cursor_here = cursor_phase && m.cursor_enabled && row == m.cursor_row && column == m.cursor_column;
      for (int y = 0; y < kCellHeight; ++y) {
        uint8_t bits = kFont8x14[cell.character][y];
        // Both cursor lines are inclusive, and a start below the end line draws nothing. The
        // cursor hides the glyph lines it covers, in the foreground colour.
        if (cursor_here && y >= m.cursor_start_line && y <= m.cursor_end_line) bits = 0xFF;
        uint32_t* out = &frame.pixels[(row * kCellHeight + y) * kScreenWidth + column * 8];
        for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

// For a plane byte, the eight pixels' bit of that plane, one pixel per byte
// of the result, leftmost pixel in the lowest byte.
struct PlaneSpread {
  uint64_t bits[256];
  constexpr PlaneSpread() : bits() {
    for (int value = 0; value < 256; ++value) {
      uint64_t spread = 0;
      for (int pixel = 0; pixel < 8; ++pixel) {
        // Value 81h sets the lowest and the highest byte to 1: 0100000000000001h.
        if (value & (0x80 >> pixel)) spread |= uint64_t{1} << (8 * pixel);
      }
      bits[value] = spread;
    }
  }
};
constexpr PlaneSpread kSpread;

void RenderPlanar(const Adapter& a, Frame& frame) {
  const auto colours = ColourTable(a);
  const uint8_t* planes[4] = {a.PlaneData(0), a.PlaneData(1), a.PlaneData(2), a.PlaneData(3)};
  uint32_t* out = frame.pixels.data();
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int byte = 0; byte < kEgaHighBytesPerLine; ++byte) {
      // The mask wraps the address at the end of the plane, which needs kPlaneSize to be a power
      // of two.
      const uint32_t offset = (a.display_start + y * kEgaHighBytesPerLine + byte) & (kPlaneSize - 1);
      // Each spread byte is 0 or 1, so shifting by the plane number never reaches the neighbouring
      // pixel. A pixel set in planes 0 and 2 gets index 5.
      const uint64_t indices = kSpread.bits[planes[0][offset]] | (kSpread.bits[planes[1][offset]] << 1) |
                               (kSpread.bits[planes[2][offset]] << 2) | (kSpread.bits[planes[3][offset]] << 3);
      for (int pixel = 0; pixel < 8; ++pixel) *out++ = colours[(indices >> (8 * pixel)) & 0x0F];
    }
  }
}
}  // namespace

void RenderScreen(const Machine& machine, bool cursor_phase, Frame& frame) {
  if (machine.adapter.video_mode <= 0x07) RenderText(machine, cursor_phase, frame);
  else RenderPlanar(machine.adapter, frame);
}

}  // namespace pc
