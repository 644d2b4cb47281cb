#pragma once
// Small helpers that drive the EGA adapter at register level and call the
// video BIOS: one pixel or one plane byte of page 0, screen clear, mode set,
// palette register, and a byte written to an I/O port.
#include <cstdint>

namespace fractals {

// The pixel (x, y) of page 0 takes `colour`; the other seven pixels of its
// byte keep theirs.
void SetEgaPixel(int16_t x, int16_t y, uint8_t colour);
// One byte of one bit plane, combined with the latched byte by the graphics
// controller's current logical function.
void WritePlaneByte(uint16_t offset, uint8_t plane, uint8_t value);
// BIOS scroll-up of the whole 25 x 80 screen with 0 lines; in the graphics
// mode every pixel takes `attribute` as its colour.
void ClearTextScreen(uint8_t attribute);
void SetVideoMode(uint8_t mode);
// Register 0-15 a palette register, 16 the border; a 6-bit EGA colour.
void SetPaletteRegister(uint8_t index, uint8_t value);
// The low byte of `value` to the I/O port.
void PortWriteByte(uint16_t port, uint16_t value);

}  // namespace fractals
