#pragma once
// The real-mode address space the kit draws into. The planar window at
// A000h goes through the EGA adapter (graphics controller, sequencer,
// latches); every other paragraph, the CGA screen at B800h and the Hercules
// pages at B000h and B800h among them, is plain simulated memory. Addresses
// wrap at 1 MiB, so no access leaves the simulated memory.
#include <cstdint>

namespace gkit {

using Paragraph = uint16_t;

inline constexpr Paragraph kPlanarWindow = 0xA000;
inline constexpr Paragraph kHerculesPage0 = 0xB000;
inline constexpr Paragraph kColourWindow = 0xB800;
inline constexpr uint32_t kParagraphBytes = 16;

uint8_t ReadMemory(Paragraph segment, uint32_t offset);
void WriteMemory(Paragraph segment, uint32_t offset, uint8_t value);

}  // namespace gkit
