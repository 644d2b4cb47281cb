#pragma once
// The EGA adapter: four 64 KiB bit planes behind the graphics controller and
// sequencer, the 80 x 25 text buffer, the attribute controller's palette
// registers and the VGA colour (DAC) registers. CPU accesses to the graphics
// window at A000:0000 go through Read and Write, exactly as the hardware
// applies them; every offset is bounded to the planes. Each CPU access and
// port write is charged to the cost meter as the period CPU's instruction.
#include <array>
#include <cstdint>

#include "platform/pc/cost_meter.h"

namespace pc {

inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr uint32_t kPlaneSize = 0x10000;
inline constexpr int kPlaneCount = 4;
inline constexpr int kPaletteRegisterCount = 16;
inline constexpr int kDacRegisterCount = 256;

struct TextCell {
  uint8_t character = 0x20;
  uint8_t attribute = 0x07;
};

struct DacColour {
  uint8_t red = 0, green = 0, blue = 0;  // 6-bit levels
};

// Graphics controller register indices (port 3CEh/3CFh).
enum GraphicsRegister : uint8_t {
  kSetReset = 0,
  kEnableSetReset = 1,
  kColourCompare = 2,
  kDataRotate = 3,  // bits 0-2 rotate count, bits 3-4 logical function
  kReadMapSelect = 4,
  kGraphicsMode = 5,  // bits 0-1 write mode, bit 3 read mode
  kMiscellaneous = 6,
  kColourDontCare = 7,
  kBitMask = 8,
};

// Sequencer register indices (port 3C4h/3C5h).
enum SequencerRegister : uint8_t { kMapMask = 2 };

enum Port : uint16_t {
  kSequencerIndexPort = 0x3C4,
  kSequencerDataPort = 0x3C5,
  kGraphicsIndexPort = 0x3CE,
  kGraphicsDataPort = 0x3CF,
  kHerculesModePort = 0x3B8,
};

class Adapter {
 public:
  Adapter();

  // CPU view of the graphics window (segment A000h).
  uint8_t Read(uint32_t offset);
  void Write(uint32_t offset, uint8_t value);

  void WritePort(uint16_t port, uint8_t value);
  uint8_t ReadPort(uint16_t port) const;

  // Display-side view, used by the BIOS and the hosts.
  const uint8_t* PlaneData(int plane) const { return planes_[plane & 3].data(); }
  uint8_t* MutablePlaneData(int plane) { return planes_[plane & 3].data(); }
  uint8_t PixelColour(uint32_t byte_offset, int bit) const;
  void FillPlanes(uint8_t colour);

  TextCell& Cell(int row, int column) { return text_[Clamp(row, kTextRows) * kTextColumns + Clamp(column, kTextColumns)]; }
  const TextCell& Cell(int row, int column) const { return text_[Clamp(row, kTextRows) * kTextColumns + Clamp(column, kTextColumns)]; }
  std::array<TextCell, kTextRows * kTextColumns>& TextBuffer() { return text_; }
  const std::array<TextCell, kTextRows * kTextColumns>& TextBuffer() const { return text_; }

  uint8_t GraphicsRegisterValue(uint8_t index) const { return graphics_[index & 0x0F]; }
  uint8_t SequencerRegisterValue(uint8_t index) const { return sequencer_[index & 0x07]; }
  void SetGraphicsRegister(uint8_t index, uint8_t value) { graphics_[index & 0x0F] = value; }
  void SetSequencerRegister(uint8_t index, uint8_t value) { sequencer_[index & 0x07] = value; }
  uint8_t Latch(int plane) const { return latches_[plane & 3]; }

  // Attribute controller palette (6-bit EGA colours) and border.
  uint8_t palette[kPaletteRegisterCount];
  uint8_t border = 0;
  // VGA colour registers; entries 0-63 start as the 64 EGA colours.
  DacColour dac[kDacRegisterCount];

  uint8_t video_mode = 0x03;
  uint32_t display_start = 0;  // byte offset of the displayed page in the planes
  uint8_t hercules_mode_control = 0;

  void ResetRegisters();
  void ResetPalette();

 private:
  static int Clamp(int value, int limit) { return value < 0 ? 0 : (value >= limit ? limit - 1 : value); }
  uint8_t Combine(uint8_t data, uint8_t latch) const;

  std::array<std::array<uint8_t, kPlaneSize>, kPlaneCount> planes_{};
  std::array<uint8_t, kPlaneCount> latches_{};
  std::array<TextCell, kTextRows * kTextColumns> text_{};
  uint8_t graphics_[16]{};
  uint8_t sequencer_[8]{};
  uint8_t graphics_index_ = 0;
  uint8_t sequencer_index_ = 0;
};

// CPU accesses run in tight pixel loops; they are defined here to inline.

inline uint8_t RotateRight(uint8_t value, int count) {
  count &= 7;
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

inline uint8_t Adapter::Read(uint32_t offset) {
  Charge(Work::kEgaMemoryRead);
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

inline uint8_t Adapter::Combine(uint8_t data, uint8_t latch) const {
  switch ((graphics_[kDataRotate] >> 3) & 3) {
    case 1: return data & latch;
    case 2: return data | latch;
    case 3: return data ^ latch;
    default: return data;
  }
}

inline void Adapter::Write(uint32_t offset, uint8_t value) {
  Charge(Work::kEgaMemoryWrite);
  offset &= kPlaneSize - 1;
  const uint8_t write_mode = graphics_[kGraphicsMode] & 3;
  const uint8_t map_mask = sequencer_[kMapMask];
  const uint8_t bit_mask = graphics_[kBitMask];
  const uint8_t rotated = RotateRight(value, graphics_[kDataRotate] & 7);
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

inline void Adapter::WritePort(uint16_t port, uint8_t value) {
  Charge(Work::kEgaPortWrite);
  switch (port) {
    case kSequencerIndexPort: sequencer_index_ = value; break;
    case kSequencerDataPort: sequencer_[sequencer_index_ & 7] = value; break;
    case kGraphicsIndexPort: graphics_index_ = value; break;
    case kGraphicsDataPort: graphics_[graphics_index_ & 0x0F] = value; break;
    case kHerculesModePort: hercules_mode_control = value; break;
    default: break;
  }
}

// The 6-bit EGA colour rgbRGB as 6-bit DAC levels.
DacColour EgaColourToDac(uint8_t ega_colour);

}  // namespace pc
