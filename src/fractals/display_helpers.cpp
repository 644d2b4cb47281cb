#include "fractals/display_helpers.h"

#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace fractals {

namespace {
constexpr uint8_t kAllPlanes = 0xFF;
constexpr uint8_t kReplace = 0x00;

pc::Adapter& TheAdapter() { return pc::TheMachine().adapter; }

template <class Io>
void WriteIndexed(const Io& io, uint16_t index_port, uint8_t index, uint8_t value) {
  io.WritePort(index_port, index);
  io.WritePort(static_cast<uint16_t>(index_port + 1), value);
}
}  // namespace

void SetEgaPixel(int16_t x, int16_t y, uint8_t colour) {
  const uint16_t offset = static_cast<uint16_t>(y * 80 + (x >> 3));
  TheAdapter().Access([&](const auto& io) {
    WriteIndexed(io, pc::kGraphicsIndexPort, pc::kBitMask, static_cast<uint8_t>(0x80 >> (x & 7)));
    WriteIndexed(io, pc::kSequencerIndexPort, pc::kMapMask, kAllPlanes);
    io.Read(offset);
    io.Write(offset, 0x00);
    WriteIndexed(io, pc::kSequencerIndexPort, pc::kMapMask, colour);
    io.Write(offset, 0xFF);
    WriteIndexed(io, pc::kSequencerIndexPort, pc::kMapMask, kAllPlanes);
    WriteIndexed(io, pc::kGraphicsIndexPort, pc::kDataRotate, kReplace);
    WriteIndexed(io, pc::kGraphicsIndexPort, pc::kBitMask, 0xFF);
  });
}

void WritePlaneByte(uint16_t offset, uint8_t plane, uint8_t value) {
  TheAdapter().Access([&](const auto& io) {
    io.Read(offset);
    WriteIndexed(io, pc::kSequencerIndexPort, pc::kMapMask, static_cast<uint8_t>(1 << (plane & 3)));
    io.Write(offset, value);
  });
}

void ClearTextScreen(uint8_t attribute) { pc::ScrollUp(0, attribute, 0, 0, 24, 79); }

void SetVideoMode(uint8_t mode) { pc::SetVideoMode(mode); }

void SetPaletteRegister(uint8_t index, uint8_t value) { pc::SetPaletteRegister(index, value); }

void PortWriteByte(uint16_t port, uint16_t value) { TheAdapter().WritePort(port, static_cast<uint8_t>(value)); }

}  // namespace fractals
