/*
 * Draws into EGA memory through the adapter's index and data ports, and passes mode, palette and
 * scroll requests to the video BIOS. SetEgaPixel ends with all planes, replace and a full bit mask
 * selected, while WritePlaneByte leaves the map mask on its one plane.
 */
#include "fractals/display_helpers.h"

#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace fractals {

namespace {
constexpr uint8_t kAllPlanes = 0xFF;
constexpr uint8_t kReplace = 0x00;

pc::Adapter& TheAdapter() { return pc::TheMachine().adapter; }

void WriteIndexed(pc::Adapter& adapter, uint16_t index_port, uint8_t index, uint8_t value) {
  adapter.WritePort(index_port, index);
  adapter.WritePort(static_cast<uint16_t>(index_port + 1), value);
}
}  // namespace

void SetEgaPixel(int16_t x, int16_t y, uint8_t colour) {
  pc::Adapter& adapter = TheAdapter();
  // A row is 80 bytes of 8 pixels, the leftmost in bit 7: (319, 175) gives offset 14000 + 39 =
  // 14039 and bit mask 0x80 >> 7 = 0x01.
  const uint16_t offset = static_cast<uint16_t>(y * 80 + (x >> 3));
  WriteIndexed(adapter, pc::kGraphicsIndexPort, pc::kBitMask, static_cast<uint8_t>(0x80 >> (x & 7)));
  WriteIndexed(adapter, pc::kSequencerIndexPort, pc::kMapMask, kAllPlanes);
  // The read fills the latches, from which the bits outside the mask are written back unchanged.
  adapter.Read(offset);
  // The pixel is first cleared in all planes, because the second write sets only the planes named
  // in the colour: 12 sets planes 2 and 3.
  adapter.Write(offset, 0x00);
  WriteIndexed(adapter, pc::kSequencerIndexPort, pc::kMapMask, colour);
  adapter.Write(offset, 0xFF);
  WriteIndexed(adapter, pc::kSequencerIndexPort, pc::kMapMask, kAllPlanes);
  WriteIndexed(adapter, pc::kGraphicsIndexPort, pc::kDataRotate, kReplace);
  WriteIndexed(adapter, pc::kGraphicsIndexPort, pc::kBitMask, 0xFF);
}

void WritePlaneByte(uint16_t offset, uint8_t plane, uint8_t value) {
  pc::Adapter& adapter = TheAdapter();
  adapter.Read(offset);
  // Only the low two bits of plane count, so plane 2 gives mask 4 and plane 6 does too.
  WriteIndexed(adapter, pc::kSequencerIndexPort, pc::kMapMask, static_cast<uint8_t>(1 << (plane & 3)));
  adapter.Write(offset, value);
}

void ClearTextScreen(uint8_t attribute) { pc::ScrollUp(0, attribute, 0, 0, 24, 79); }

void SetVideoMode(uint8_t mode) { pc::SetVideoMode(mode); }

void SetPaletteRegister(uint8_t index, uint8_t value) { pc::SetPaletteRegister(index, value); }

void PortWriteByte(uint16_t port, uint16_t value) { TheAdapter().WritePort(port, static_cast<uint8_t>(value)); }

}  // namespace fractals
