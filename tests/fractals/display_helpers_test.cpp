/*
 * Draws through the EGA helpers and then reads the emulated adapter's planes and registers to see
 * what changed. The adapter belongs to one global machine, so the fixture resets it and sets the
 * graphics mode before each test, and no register or pixel carries over.
 */
#include "fractals/display_helpers.h"

#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

class DisplayHelpers : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    pc::SetVideoMode(pc::kEgaHighMode);
  }
  pc::Adapter& adapter() { return pc::TheMachine().adapter; }
  // A line takes 80 bytes of eight pixels each: (99, 7) is at offset 7 * 80 + 12 = 572, pixel 3 of
  // that byte.
  int Pixel(int x, int y) { return adapter().PixelColour(y * 80 + x / 8, x % 8); }
};

TEST_F(DisplayHelpers, SetEgaPixelChangesOnePixelAndRestoresTheRegisters) {
  // Pixels 96 to 103 share one byte, so a write that disturbs its neighbours shows up in the loop
  // below.
  for (int x = 96; x < 104; ++x) fractals::SetEgaPixel(static_cast<int16_t>(x), 7, 9);
  fractals::SetEgaPixel(99, 7, 6);
  for (int x = 96; x < 104; ++x) EXPECT_EQ(Pixel(x, 7), x == 99 ? 6 : 9) << x;
  fractals::SetEgaPixel(639, 349, 15);
  EXPECT_EQ(Pixel(639, 349), 15);
  EXPECT_EQ(adapter().GraphicsRegisterValue(pc::kBitMask), 0xFF);
  EXPECT_EQ(adapter().GraphicsRegisterValue(pc::kDataRotate), 0x00);
  EXPECT_EQ(adapter().SequencerRegisterValue(pc::kMapMask) & 0x0F, 0x0F);
}

TEST_F(DisplayHelpers, SetEgaPixelOverwritesWhateverLogicalFunctionWasLeft) {
  fractals::SetEgaPixel(10, 10, 5);
  adapter().WritePort(pc::kGraphicsIndexPort, pc::kDataRotate);
  adapter().WritePort(pc::kGraphicsDataPort, 0x10);  // OR, as the picture loader leaves it mid-way
  adapter().WritePort(pc::kGraphicsIndexPort, pc::kDataRotate);
  adapter().WritePort(pc::kGraphicsDataPort, 0x00);
  // Combining by OR would give 5 | 2 = 7, so reading 2 shows that the old colour was replaced.
  fractals::SetEgaPixel(10, 10, 2);
  EXPECT_EQ(Pixel(10, 10), 2);
}

TEST_F(DisplayHelpers, WritePlaneByteCombinesWithTheLatchedByte) {
  adapter().MutablePlaneData(2)[500] = 0xF0;
  adapter().WritePort(pc::kGraphicsIndexPort, pc::kDataRotate);
  adapter().WritePort(pc::kGraphicsDataPort, 0x10);  // OR
  fractals::WritePlaneByte(500, 2, 0x0C);
  EXPECT_EQ(adapter().PlaneData(2)[500], 0xFC);
  EXPECT_EQ(adapter().PlaneData(1)[500], 0x00) << "only the chosen plane";
  // The index port is not written again, so this relies on kDataRotate still being selected after
  // WritePlaneByte. With OR still in force the next result would be 0xFD.
  adapter().WritePort(pc::kGraphicsDataPort, 0x00);  // replace
  fractals::WritePlaneByte(500, 2, 0x01);
  EXPECT_EQ(adapter().PlaneData(2)[500], 0x01);
}

TEST_F(DisplayHelpers, ClearTextScreenFillsTheGraphicsScreenWithTheColour) {
  fractals::SetEgaPixel(3, 3, 12);
  fractals::ClearTextScreen(7);
  EXPECT_EQ(Pixel(0, 0), 7);
  EXPECT_EQ(Pixel(3, 3), 7);
  EXPECT_EQ(Pixel(639, 349), 7);
}

}  // namespace
