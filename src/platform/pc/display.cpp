#include "platform/pc/display.h"

#include <algorithm>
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

void RenderText(const Machine& m, bool cursor_phase, const PixelRegion& region, Frame& frame) {
  const Adapter& a = m.adapter;
  const auto colours = ShownColours(a);
  for (int row = region.first_row / kTextCellHeight; row <= region.last_row / kTextCellHeight; ++row) {
    for (int column = region.first_column / kTextCellWidth; column <= region.last_column / kTextCellWidth; ++column) {
      const TextCell& cell = a.Cell(row, column);
      const uint32_t fg = colours[cell.attribute & 0x0F], bg = colours[(cell.attribute >> 4) & 0x0F];
      const bool cursor_here = cursor_phase && m.cursor_enabled && row == m.cursor_row && column == m.cursor_column;
      for (int y = 0; y < kTextCellHeight; ++y) {
        uint8_t bits = kFont8x14[cell.character][y];
        if (cursor_here && y >= m.cursor_start_line && y <= m.cursor_end_line) bits = 0xFF;
        uint32_t* out = &frame.pixels[(row * kTextCellHeight + y) * kScreenWidth + column * kTextCellWidth];
        for (int x = 0; x < kTextCellWidth; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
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

void RenderPlanar(const Adapter& a, const PixelRegion& region, Frame& frame) {
  const auto colours = ShownColours(a);
  const uint8_t* planes[4] = {a.PlaneData(0), a.PlaneData(1), a.PlaneData(2), a.PlaneData(3)};
  const int first_byte = region.first_column / 8, last_byte = region.last_column / 8;
  for (int y = region.first_row; y <= region.last_row; ++y) {
    uint32_t* out = &frame.pixels[static_cast<size_t>(y) * kScreenWidth + first_byte * 8];
    for (int byte = first_byte; byte <= last_byte; ++byte) {
      const uint32_t offset = (a.display_start + y * kEgaHighBytesPerLine + byte) & (kPlaneSize - 1);
      const uint64_t indices = kSpread.bits[planes[0][offset]] | (kSpread.bits[planes[1][offset]] << 1) |
                               (kSpread.bits[planes[2][offset]] << 2) | (kSpread.bits[planes[3][offset]] << 3);
      for (int pixel = 0; pixel < 8; ++pixel) *out++ = colours[(indices >> (8 * pixel)) & 0x0F];
    }
  }
}
}  // namespace

std::array<uint32_t, 16> ShownColours(const Adapter& a) {
  std::array<uint32_t, 16> table{};
  for (int i = 0; i < 16; ++i) table[i] = DacToRgb(a.dac[a.palette[i] & 0x3F]);
  return table;
}

void RenderScreenRegion(const Machine& machine, bool cursor_phase, const PixelRegion& wanted, Frame& frame) {
  const PixelRegion region{std::max(wanted.first_row, 0), std::min(wanted.last_row, kScreenHeight - 1),
                           std::max(wanted.first_column, 0), std::min(wanted.last_column, kScreenWidth - 1)};
  if (region.Empty()) return;
  if (IsTextMode(machine.adapter)) RenderText(machine, cursor_phase, region, frame);
  else RenderPlanar(machine.adapter, region, frame);
}

void RenderScreen(const Machine& machine, bool cursor_phase, Frame& frame) {
  RenderScreenRegion(machine, cursor_phase, kWholeScreen, frame);
}

}  // namespace pc
