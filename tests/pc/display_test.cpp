/*
 * Checks what the renderer makes of the emulated adapter's memory, comparing single pixels of a
 * 640-pixel-wide frame as 0xRRGGBB values. Each test resets the shared machine, changes planes,
 * cells or registers, and calls RenderScreen again before looking, since a frame holds the picture
 * of its last rendering.
 */
#include "platform/pc/display.h"

#include <gtest/gtest.h>

#include "platform/pc/video_bios.h"

namespace {

TEST(Display, GraphicsPixelsGoThroughPaletteAndColourRegisters) {
  pc::ResetMachine({}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::Adapter& a = pc::TheMachine().adapter;
  // Pixel (9, 2) colour 5 and pixel (639, 349) colour 15; palette 5 made bright green.
  a.MutablePlaneData(0)[2 * 80 + 1] = 0x40;
  // Bit 6 of byte 1 is pixel 8 + 1 = 9, and planes 0 and 2 together give 1 + 4 = colour 5.
  a.MutablePlaneData(2)[2 * 80 + 1] = 0x40;
  for (int p = 0; p < 4; ++p) a.MutablePlaneData(p)[349 * 80 + 79] = 0x01;
  pc::SetPaletteRegister(5, 0x3A);
  pc::Frame frame;
  pc::RenderScreen(pc::TheMachine(), false, frame);
  EXPECT_EQ(frame.pixels[2 * 640 + 9], 0x55FF55u);
  EXPECT_EQ(frame.pixels[349 * 640 + 639], 0xFFFFFFu);
  EXPECT_EQ(frame.pixels[2 * 640 + 8], 0x000000u);
  const uint8_t red[3] = {63, 0, 0};
  // Palette entry 5 still points at register 0x3A, so changing that register alone recolours the
  // pixel; level 63 becomes 0xFF.
  pc::SetColourRegisters(0x3A, 1, red);
  pc::RenderScreen(pc::TheMachine(), false, frame);
  EXPECT_EQ(frame.pixels[2 * 640 + 9], 0xFF0000u);
}

TEST(Display, DisplayedPageIsTheOneSelected) {
  pc::ResetMachine({}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::Adapter& a = pc::TheMachine().adapter;
  a.MutablePlaneData(0)[pc::kEgaHighPageSize] = 0x80;
  pc::Frame frame;
  pc::RenderScreen(pc::TheMachine(), false, frame);
  EXPECT_EQ(frame.pixels[0], 0u);
  pc::SetDisplayPage(1);
  pc::RenderScreen(pc::TheMachine(), false, frame);
  EXPECT_EQ(frame.pixels[0], 0x0000AAu);
}

TEST(Display, TextCellsUseAttributeColoursAndCursor) {
  pc::ResetMachine({}, nullptr);
  pc::Machine& m = pc::TheMachine();
  m.adapter.Cell(0, 0) = {0xDB, 0x1E};  // full block, yellow on blue
  m.adapter.Cell(0, 1) = {' ', 0x1E};
  pc::SetCursorPosition(0, 1);
  pc::Frame frame;
  pc::RenderScreen(m, false, frame);
  EXPECT_EQ(frame.pixels[5 * 640 + 3], 0xFFFF55u);
  // x = 11 lies in the second 8-pixel cell, where the cursor stands.
  EXPECT_EQ(frame.pixels[13 * 640 + 11], 0x0000AAu);
  pc::RenderScreen(m, true, frame);
  EXPECT_EQ(frame.pixels[13 * 640 + 11], 0xFFFF55u) << "cursor lines in the foreground colour";
  EXPECT_EQ(frame.pixels[2 * 640 + 11], 0x0000AAu);
}

}  // namespace
