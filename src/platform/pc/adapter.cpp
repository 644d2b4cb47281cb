#include "platform/pc/adapter.h"

namespace pc {

namespace {
constexpr uint8_t kDefaultPalette[kPaletteRegisterCount] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                                            0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

uint8_t Rotate(uint8_t value, int count) {
  count &= 7;
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}
}  // namespace

DacColour EgaColourToDac(uint8_t ega) {
  // Primary bits 0-2 (blue, green, red) weigh 2/3, secondary bits 3-5 1/3.
  auto level = [ega](int primary, int secondary) {
    return static_cast<uint8_t>(((ega >> primary) & 1) * 42 + ((ega >> secondary) & 1) * 21);
  };
  return DacColour{level(2, 5), level(1, 4), level(0, 3)};
}

Adapter::Adapter() {
  ResetRegisters();
  ResetPalette();
}

void Adapter::ResetRegisters() {
  for (auto& r : graphics_) r = 0;
  for (auto& r : sequencer_) r = 0;
  graphics_[kBitMask] = 0xFF;
  graphics_[kColourDontCare] = 0x0F;
  sequencer_[kMapMask] = 0x0F;
  graphics_index_ = 0;
  sequencer_index_ = 0;
}

void Adapter::ResetPalette() {
  for (int i = 0; i < kPaletteRegisterCount; ++i) palette[i] = kDefaultPalette[i];
  border = 0;
  for (int i = 0; i < kDacRegisterCount; ++i) dac[i] = i < 64 ? EgaColourToDac(static_cast<uint8_t>(i)) : DacColour{};
}

uint8_t Adapter::Read(uint32_t offset) {
  offset &= kPlaneSize - 1;
  for (int p = 0; p < kPlaneCount; ++p) latches_[p] = planes_[p][offset];
  if (graphics_[kGraphicsMode] & 0x08) {
    // Read mode 1: colour compare, a bit is set where every cared plane matches.
    uint8_t result = 0xFF;
    for (int p = 0; p < kPlaneCount; ++p) {
      if (!((graphics_[kColourDontCare] >> p) & 1)) continue;
      uint8_t want = ((graphics_[kColourCompare] >> p) & 1) ? 0xFF : 0x00;
      result &= static_cast<uint8_t>(~(latches_[p] ^ want));
    }
    return result;
  }
  return latches_[graphics_[kReadMapSelect] & 3];
}

uint8_t Adapter::Combine(uint8_t data, uint8_t latch) const {
  switch ((graphics_[kDataRotate] >> 3) & 3) {
    case 1: return data & latch;
    case 2: return data | latch;
    case 3: return data ^ latch;
    default: return data;
  }
}

void Adapter::Write(uint32_t offset, uint8_t value) {
  offset &= kPlaneSize - 1;
  const uint8_t write_mode = graphics_[kGraphicsMode] & 3;
  const uint8_t map_mask = sequencer_[kMapMask];
  const uint8_t bit_mask = graphics_[kBitMask];
  const uint8_t rotated = Rotate(value, graphics_[kDataRotate] & 7);
  for (int p = 0; p < kPlaneCount; ++p) {
    if (!((map_mask >> p) & 1)) continue;
    const uint8_t latch = latches_[p];
    uint8_t result;
    switch (write_mode) {
      case 1:  // latches copied unchanged
        result = latch;
        break;
      case 2: {  // bit p of the value fills the plane's byte
        uint8_t data = ((value >> p) & 1) ? 0xFF : 0x00;
        result = static_cast<uint8_t>((Combine(data, latch) & bit_mask) | (latch & ~bit_mask));
        break;
      }
      default: {  // mode 0 (and 3 treated as 0 on EGA)
        uint8_t data = rotated;
        if ((graphics_[kEnableSetReset] >> p) & 1) data = ((graphics_[kSetReset] >> p) & 1) ? 0xFF : 0x00;
        result = static_cast<uint8_t>((Combine(data, latch) & bit_mask) | (latch & ~bit_mask));
        break;
      }
    }
    planes_[p][offset] = result;
  }
}

void Adapter::WritePort(uint16_t port, uint8_t value) {
  switch (port) {
    case kSequencerIndexPort: sequencer_index_ = value; break;
    case kSequencerDataPort: sequencer_[sequencer_index_ & 7] = value; break;
    case kGraphicsIndexPort: graphics_index_ = value; break;
    case kGraphicsDataPort: graphics_[graphics_index_ & 0x0F] = value; break;
    case kHerculesModePort: hercules_mode_control = value; break;
    default: break;
  }
}

uint8_t Adapter::ReadPort(uint16_t port) const {
  switch (port) {
    case kSequencerIndexPort: return sequencer_index_;
    case kSequencerDataPort: return sequencer_[sequencer_index_ & 7];
    case kGraphicsIndexPort: return graphics_index_;
    case kGraphicsDataPort: return graphics_[graphics_index_ & 0x0F];
    case kHerculesModePort: return hercules_mode_control;
    default: return 0xFF;
  }
}

uint8_t Adapter::PixelColour(uint32_t byte_offset, int bit) const {
  byte_offset &= kPlaneSize - 1;
  const int shift = 7 - (bit & 7);
  return static_cast<uint8_t>(((planes_[0][byte_offset] >> shift) & 1) | (((planes_[1][byte_offset] >> shift) & 1) << 1) |
                              (((planes_[2][byte_offset] >> shift) & 1) << 2) |
                              (((planes_[3][byte_offset] >> shift) & 1) << 3));
}

void Adapter::FillPlanes(uint8_t colour) {
  for (int p = 0; p < kPlaneCount; ++p) planes_[p].fill(((colour >> p) & 1) ? 0xFF : 0x00);
}

}  // namespace pc
