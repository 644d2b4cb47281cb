#pragma once
// The EGA adapter: four 64 KiB bit planes behind the graphics controller and
// sequencer, the 80 x 25 text buffer, the attribute controller's palette
// registers and the VGA colour (DAC) registers. CPU accesses to the graphics
// window at A000:0000 go through Read and Write, exactly as the hardware
// applies them; every offset is bounded to the planes. Each CPU access and
// port write is charged to the cost meter as the period CPU's instruction;
// a sequence of them (a pixel's) runs through Access, which asks the meter
// once for the whole sequence.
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

// A byte of the adapter's own planes and registers. Not a character type, so
// the compiler knows that storing one leaves every other object alone (the
// cost meter's flag among them), and a pixel's many accesses test that flag
// once. Other code reads and writes the planes as plain bytes.
enum class AdapterByte : uint8_t {};
constexpr uint8_t ValueOf(AdapterByte byte) { return static_cast<uint8_t>(byte); }
constexpr AdapterByte ByteOf(uint8_t value) { return static_cast<AdapterByte>(value); }

template <class M>
class CpuAccess;

class Adapter {
 public:
  Adapter();

  // CPU view of the graphics window (segment A000h).
  uint8_t Read(uint32_t offset);
  void Write(uint32_t offset, uint8_t value);

  void WritePort(uint16_t port, uint8_t value);
  uint8_t ReadPort(uint16_t port) const;

  // Runs accesses(io) with io a CpuAccess, which reads, writes and writes
  // ports as the members above do, its charges on the meter in force.
  template <class Accesses>
  decltype(auto) Access(Accesses&& accesses);

  // Display-side view, used by the BIOS and the hosts.
  const uint8_t* PlaneData(int plane) const { return reinterpret_cast<const uint8_t*>(planes_[plane & 3].data()); }
  uint8_t* MutablePlaneData(int plane) { return reinterpret_cast<uint8_t*>(planes_[plane & 3].data()); }
  uint8_t PixelColour(uint32_t byte_offset, int bit) const;
  void FillPlanes(uint8_t colour);

  TextCell& Cell(int row, int column) { return text_[Clamp(row, kTextRows) * kTextColumns + Clamp(column, kTextColumns)]; }
  const TextCell& Cell(int row, int column) const { return text_[Clamp(row, kTextRows) * kTextColumns + Clamp(column, kTextColumns)]; }
  std::array<TextCell, kTextRows * kTextColumns>& TextBuffer() { return text_; }
  const std::array<TextCell, kTextRows * kTextColumns>& TextBuffer() const { return text_; }

  uint8_t GraphicsRegisterValue(uint8_t index) const { return Graphics(index); }
  uint8_t SequencerRegisterValue(uint8_t index) const { return Sequencer(index); }
  void SetGraphicsRegister(uint8_t index, uint8_t value) { graphics_[index & 0x0F] = ByteOf(value); }
  void SetSequencerRegister(uint8_t index, uint8_t value) { sequencer_[index & 0x07] = ByteOf(value); }
  uint8_t Latch(int plane) const { return ValueOf(latches_[plane & 3]); }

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
  template <class M>
  friend class CpuAccess;
  uint8_t Load(uint32_t offset);
  void Store(uint32_t offset, uint8_t value);
  void Out(uint16_t port, uint8_t value);
  uint8_t Graphics(uint8_t index) const { return ValueOf(graphics_[index & 0x0F]); }
  uint8_t Sequencer(uint8_t index) const { return ValueOf(sequencer_[index & 0x07]); }

  std::array<std::array<AdapterByte, kPlaneSize>, kPlaneCount> planes_{};
  std::array<AdapterByte, kPlaneCount> latches_{};
  std::array<TextCell, kTextRows * kTextColumns> text_{};
  AdapterByte graphics_[16]{};
  AdapterByte sequencer_[8]{};
  AdapterByte graphics_index_{};
  AdapterByte sequencer_index_{};
};

// CPU accesses run in tight pixel loops; they are defined here to inline.

inline uint8_t RotateRight(uint8_t value, int count) {
  count &= 7;
  return static_cast<uint8_t>((value >> count) | (value << ((8 - count) & 7)));
}

inline uint8_t Adapter::Load(uint32_t offset) {
  offset &= kPlaneSize - 1;
  for (int p = 0; p < kPlaneCount; ++p) latches_[p] = planes_[p][offset];
  if (Graphics(kGraphicsMode) & 0x08) {
    // Read mode 1: colour compare, a bit is set where every cared plane matches.
    uint8_t result = 0xFF;
    for (int p = 0; p < kPlaneCount; ++p) {
      if (!((Graphics(kColourDontCare) >> p) & 1)) continue;
      uint8_t want = ((Graphics(kColourCompare) >> p) & 1) ? 0xFF : 0x00;
      result &= static_cast<uint8_t>(~(ValueOf(latches_[p]) ^ want));
    }
    return result;
  }
  return ValueOf(latches_[Graphics(kReadMapSelect) & 3]);
}

inline uint8_t Adapter::Combine(uint8_t data, uint8_t latch) const {
  switch ((Graphics(kDataRotate) >> 3) & 3) {
    case 1: return data & latch;
    case 2: return data | latch;
    case 3: return data ^ latch;
    default: return data;
  }
}

inline void Adapter::Store(uint32_t offset, uint8_t value) {
  offset &= kPlaneSize - 1;
  const uint8_t write_mode = Graphics(kGraphicsMode) & 3;
  const uint8_t map_mask = Sequencer(kMapMask);
  const uint8_t bit_mask = Graphics(kBitMask);
  const uint8_t rotated = RotateRight(value, Graphics(kDataRotate) & 7);
  for (int p = 0; p < kPlaneCount; ++p) {
    if (!((map_mask >> p) & 1)) continue;
    const uint8_t latch = ValueOf(latches_[p]);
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
        if ((Graphics(kEnableSetReset) >> p) & 1) data = ((Graphics(kSetReset) >> p) & 1) ? 0xFF : 0x00;
        result = static_cast<uint8_t>((Combine(data, latch) & bit_mask) | (latch & ~bit_mask));
        break;
      }
    }
    planes_[p][offset] = ByteOf(result);
  }
}

inline void Adapter::Out(uint16_t port, uint8_t value) {
  switch (port) {
    case kSequencerIndexPort: sequencer_index_ = ByteOf(value); break;
    case kSequencerDataPort: sequencer_[ValueOf(sequencer_index_) & 7] = ByteOf(value); break;
    case kGraphicsIndexPort: graphics_index_ = ByteOf(value); break;
    case kGraphicsDataPort: graphics_[ValueOf(graphics_index_) & 0x0F] = ByteOf(value); break;
    case kHerculesModePort: hercules_mode_control = value; break;
    default: break;
  }
}

// The CPU's accesses to `adapter`, charged to meter M (cost_meter.h).
template <class M>
class CpuAccess {
 public:
  explicit CpuAccess(Adapter& adapter) : adapter_(adapter) {}
  uint8_t Read(uint32_t offset) const {
    M::Charge(Work::kEgaMemoryRead);
    return adapter_.Load(offset);
  }
  void Write(uint32_t offset, uint8_t value) const {
    M::Charge(Work::kEgaMemoryWrite);
    adapter_.Store(offset, value);
  }
  void WritePort(uint16_t port, uint8_t value) const {
    M::Charge(Work::kEgaPortWrite);
    adapter_.Out(port, value);
  }

 private:
  Adapter& adapter_;
};

template <class Accesses>
decltype(auto) Adapter::Access(Accesses&& accesses) {
  return WithMeter([&](auto meter) -> decltype(auto) { return accesses(CpuAccess<decltype(meter)>(*this)); });
}

inline uint8_t Adapter::Read(uint32_t offset) {
  return Access([offset](const auto& io) { return io.Read(offset); });
}
inline void Adapter::Write(uint32_t offset, uint8_t value) {
  Access([offset, value](const auto& io) { io.Write(offset, value); });
}
inline void Adapter::WritePort(uint16_t port, uint8_t value) {
  Access([port, value](const auto& io) { io.WritePort(port, value); });
}

// The 6-bit EGA colour rgbRGB as 6-bit DAC levels.
DacColour EgaColourToDac(uint8_t ega_colour);

}  // namespace pc
