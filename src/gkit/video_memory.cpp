/*
 * Routes each byte access by its linear address: the planar window goes to the adapter, the rest
 * to a static 1 MiB array.
 */
#include "gkit/video_memory.h"

#include <vector>

#include "platform/pc/machine.h"

namespace gkit {

namespace {
constexpr uint32_t kAddressSpace = 1u << 20;
constexpr uint32_t kPlanarStart = uint32_t{kPlanarWindow} * kParagraphBytes;
constexpr uint32_t kPlanarEnd = kPlanarStart + pc::kPlaneSize;

std::vector<uint8_t>& SimulatedMemory() {
  static std::vector<uint8_t> memory(kAddressSpace);
  return memory;
}

uint32_t Linear(Paragraph segment, uint32_t offset) {
  // FFFFh:0010h gives 100000h, which the mask wraps to 0.
  return (uint32_t{segment} * kParagraphBytes + offset) & (kAddressSpace - 1);
}

// The adapter offset of `segment`:`offset` when it lies in the planar window.
bool PlanarOffset(Paragraph segment, uint32_t offset, uint32_t& adapter_offset) {
  // Comparing linear addresses catches the window under another segment too: A100h:0000h is
  // adapter offset 1000h.
  const uint32_t linear = Linear(segment, offset);
  if (linear < kPlanarStart || linear >= kPlanarEnd) return false;
  adapter_offset = linear - kPlanarStart;
  return true;
}
}  // namespace

uint8_t ReadMemory(Paragraph segment, uint32_t offset) {
  uint32_t planar;
  // Even a read must go through the adapter, because it loads the latches that a later write may
  // use.
  if (PlanarOffset(segment, offset, planar)) return pc::TheMachine().adapter.Read(planar);
  return SimulatedMemory()[Linear(segment, offset)];
}

void WriteMemory(Paragraph segment, uint32_t offset, uint8_t value) {
  uint32_t planar;
  if (PlanarOffset(segment, offset, planar)) {
    pc::TheMachine().adapter.Write(planar, value);
    return;
  }
  SimulatedMemory()[Linear(segment, offset)] = value;
}

}  // namespace gkit
