/*
 * Sets the adapter's registers and colours to their defaults and answers port and pixel reads. The
 * two resets are independent: one covers the controller and sequencer registers, the other the
 * palette, border and DAC, and neither touches the planes. A data port read returns the register
 * chosen by the last index write.
 */
#include "platform/pc/adapter.h"

namespace pc {

namespace {
constexpr uint8_t kDefaultPalette[kPaletteRegisterCount] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                            0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};
}  // namespace

DacColour EgaColourToDac(uint8_t ega) {
  // Primary bits 0-2 (blue, green, red) weigh 2/3, secondary bits 3-5 1/3.
  auto level = [ega](int primary, int secondary) {
    // Both bits together give 42 + 21 = 63, the 6-bit maximum. Colour 0x14 has bits 2 and 4 set:
    // red 42, green 21, blue 0.
    return static_cast<uint8_t>(((ega >> primary) & 1) * 42 + ((ega >> secondary) & 1) * 21);
  };
  return DacColour{level(2, 5), level(1, 4), level(0, 3)};
}

Adapter::Adapter() {
  ResetRegisters();
  ResetPalette();
}

void Adapter::ResetRegisters() {
  for (auto& r : graphics_) r = ByteOf(0);
  for (auto& r : sequencer_) r = ByteOf(0);
  // With these masks open and the rest zero, a CPU write stores its byte unchanged in all four
  // planes.
  graphics_[kBitMask] = ByteOf(0xFF);
  graphics_[kColourDontCare] = ByteOf(0x0F);
  sequencer_[kMapMask] = ByteOf(0x0F);
  graphics_index_ = ByteOf(0);
  sequencer_index_ = ByteOf(0);
}

void Adapter::ResetPalette() {
  for (int i = 0; i < kPaletteRegisterCount; ++i) palette[i] = kDefaultPalette[i];
  border = 0;
  for (int i = 0; i < kDacRegisterCount; ++i) dac[i] = i < 64 ? EgaColourToDac(static_cast<uint8_t>(i)) : DacColour{};
}

uint8_t Adapter::ReadPort(uint16_t port) const {
  switch (port) {
    case kSequencerIndexPort: return ValueOf(sequencer_index_);
    case kSequencerDataPort: return Sequencer(ValueOf(sequencer_index_));
    case kGraphicsIndexPort: return ValueOf(graphics_index_);
    case kGraphicsDataPort: return Graphics(ValueOf(graphics_index_));
    case kHerculesModePort: return hercules_mode_control;
    default: return 0xFF;
  }
}

uint8_t Adapter::PixelColour(uint32_t byte_offset, int bit) const {
  // Offsets wrap within the plane: 0x10000 reads byte 0.
  byte_offset &= kPlaneSize - 1;
  const int shift = 7 - (bit & 7);
  int colour = 0;
  for (int p = 0; p < kPlaneCount; ++p) colour |= ((ValueOf(planes_[p][byte_offset]) >> shift) & 1) << p;
  return static_cast<uint8_t>(colour);
}

void Adapter::FillPlanes(uint8_t colour) {
  for (int p = 0; p < kPlaneCount; ++p) planes_[p].fill(ByteOf(((colour >> p) & 1) ? 0xFF : 0x00));
}

}  // namespace pc
