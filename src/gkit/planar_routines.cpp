#include "gkit/planar_routines.h"

#include <cstdint>

#include "gkit/kit_state.h"
#include "gkit/planar_registers.h"
#include "gkit/video_memory.h"
#include "platform/pc/adapter.h"

namespace gkit {

namespace {
constexpr uint8_t kWriteMode0 = 0;
constexpr uint8_t kWriteMode2 = 2;

bool OnPage(int x, int y) { return x >= 0 && y >= 0 && x < Kit().Width && y < Kit().Height; }

uint32_t ByteAddress(int x, int y) {
  // Eight pixels share an address: with 80 bytes per line, (19, 2) is byte 2 * 80 + 2 = 162, and
  // PixelMask gives 0x80 >> 3 = 0x10.
  return static_cast<uint32_t>(y) * static_cast<uint32_t>(Kit().BytesPerLine) + static_cast<uint32_t>(x >> 3);
}

uint8_t PixelMask(int x) { return static_cast<uint8_t>(0x80 >> (x & 7)); }

// Read (loading the latches), then write: the bits of the bit mask take the
// set/reset colour, or the value in write mode 2.
void LatchedWrite(uint32_t address, uint8_t value) {
  const Paragraph base = Kit().DrawPageBase;
  ReadMemory(base, address);
  WriteMemory(base, address, value);
}

void MaskedWrite(uint32_t address, uint8_t mask) {
  SetGraphics(pc::kBitMask, mask);
  LatchedWrite(address, 0xFF);
}

// Set/reset writes for the line routines, and the registers they restore.
void BeginSetReset(int colour) {
  SetGraphics(pc::kGraphicsMode, kWriteMode0);
  SetGraphics(pc::kSetReset, static_cast<uint8_t>(colour & kAllPlanes));
  SetGraphics(pc::kEnableSetReset, kAllPlanes);
  SetGraphics(pc::kDataRotate, DrawFunction());
}

// Returns to the state in which a plain write stores its byte unchanged, as CopyBytes in the
// picture code needs.
void EndSetReset() {
  SetGraphics(pc::kBitMask, 0xFF);
  SetGraphics(pc::kGraphicsMode, kWriteMode0);
  SetGraphics(pc::kDataRotate, kFunctionReplace);
  SetGraphics(pc::kEnableSetReset, 0);
  SetGraphics(pc::kSetReset, 0);
}

void PlanarPixel(int x, int y, int colour) {
  if (!OnPage(x, y)) return;
  SetGraphics(pc::kBitMask, PixelMask(x));
  SetGraphics(pc::kGraphicsMode, kWriteMode2);
  SetGraphics(pc::kDataRotate, DrawFunction());
  LatchedWrite(ByteAddress(x, y), static_cast<uint8_t>(colour));
  SetGraphics(pc::kBitMask, 0xFF);
  SetGraphics(pc::kGraphicsMode, kWriteMode0);
  SetGraphics(pc::kDataRotate, kFunctionReplace);
}

void PlanarHorizontalLine(int x1, int x2, int y, int colour) {
  if (y < 0 || y >= Kit().Height) return;
  if (x1 < 0) x1 = 0;
  if (x2 >= Kit().Width) x2 = Kit().Width - 1;
  // An empty span has to leave before BeginSetReset, or the registers would stay changed.
  if (x1 > x2) return;
  BeginSetReset(colour);
  const uint32_t row = ByteAddress(0, y);
  const int first = x1 >> 3, last = x2 >> 3;
  // For x 3 to 20 the left mask is 0x1F in byte 0, byte 1 is written whole, and the right mask is
  // 0xF8 in byte 2.
  const uint8_t left = static_cast<uint8_t>(0xFF >> (x1 & 7));
  const uint8_t right = static_cast<uint8_t>(0xFF << (7 - (x2 & 7)));
  if (first == last) {
    // Both ends in one byte: x 2 to 5 gives 0x3F & 0xFC = 0x3C.
    MaskedWrite(row + first, left & right);
  } else {
    MaskedWrite(row + first, left);
    SetGraphics(pc::kBitMask, 0xFF);
    for (int b = first + 1; b < last; ++b) LatchedWrite(row + b, 0xFF);
    MaskedWrite(row + last, right);
  }
  EndSetReset();
}

void PlanarVerticalLine(int x, int y1, int count, int colour) {
  if (x < 0 || x >= Kit().Width) return;
  BeginSetReset(colour);
  // The column's bit is the same in every row, so one mask serves the whole loop.
  SetGraphics(pc::kBitMask, PixelMask(x));
  for (int y = y1; y < y1 + count; ++y) {
    if (y >= 0 && y < Kit().Height) LatchedWrite(ByteAddress(x, y), 0xFF);
  }
  EndSetReset();
}

void PlanarDiagonalLine(int x, int y, int count, int y_step, int colour) {
  BeginSetReset(colour);
  uint8_t mask = PixelMask(x);
  for (int k = 0; k < count; ++k) {
    // Points off the page still advance x and the mask, which keeps the two in step when the line
    // enters the page later.
    if (OnPage(x, y)) MaskedWrite(ByteAddress(x, y), mask);
    mask = static_cast<uint8_t>((mask >> 1) | (mask << 7));  // next byte when the bit wraps
    ++x;
    y += y_step;
  }
  EndSetReset();
}

// Steps along the longer axis and lets the sign of d decide when the other one moves. x never
// decreases, so x1 must not exceed x2; DrawLine sees to that by swapping the ends.
void PlanarGeneralLine(int x1, int y1, int x2, int y2, int colour) {
  const int dx = x2 - x1;
  const int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  const int sy = y2 >= y1 ? 1 : -1;
  BeginSetReset(colour);
  int x = x1, y = y1;
  const auto put = [&] {
    if (OnPage(x, y)) MaskedWrite(ByteAddress(x, y), PixelMask(x));
  };
  if (dy < dx) {
    // From (0, 0) to (4, 2), d starts at 0 and alternates with -4, giving rows 0, 1, 1, 2, 2.
    int d = 2 * dy - dx;
    for (int k = 0; k <= dx; ++k) {
      put();
      ++x;
      if (d >= 0) {
        y += sy;
        d += 2 * (dy - dx);
      } else {
        d += 2 * dy;
      }
    }
  } else {
    int d = 2 * dx - dy;
    for (int k = 0; k <= dy; ++k) {
      put();
      y += sy;
      if (d >= 0) {
        ++x;
        d += 2 * (dx - dy);
      } else {
        d += 2 * dx;
      }
    }
  }
  EndSetReset();
}
}  // namespace

void InstallPlanarRoutines() {
  KitState& kit = Kit();
  kit.DrawPageBase = kPlanarWindow;
  kit.BytesPerLine = 80;
  kit.DrawRoutines = DrawRoutineTable{PlanarPixel,        PlanarHorizontalLine, PlanarVerticalLine,
                                      PlanarDiagonalLine, PlanarGeneralLine,    ByteAddress};
}

}  // namespace gkit
