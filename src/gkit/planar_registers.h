#pragma once
// The EGA/VGA registers the kit programs for its 16-colour planar drawing:
// the graphics controller's indexed registers and the sequencer's map mask.
// Inline, since the drawing loops set them for every byte they write.
#include <cstdint>

#include "gkit/kit_state.h"
#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"

namespace gkit {

inline constexpr uint8_t kAllPlanes = 0x0F;
// Data rotate register: the logical function of the writes, no rotation.
inline constexpr uint8_t kFunctionReplace = 0x00;
inline constexpr uint8_t kFunctionXor = 0x18;

// Graphics controller register `index` := value.
inline void SetGraphics(uint8_t index, uint8_t value) {
  pc::TheMachine().adapter.Access([index, value](const auto& io) {
    io.WritePort(pc::kGraphicsIndexPort, index);
    io.WritePort(pc::kGraphicsDataPort, value);
  });
}

// The planes that memory writes reach.
inline void SetMapMask(uint8_t planes) {
  pc::TheMachine().adapter.Access([planes](const auto& io) {
    io.WritePort(pc::kSequencerIndexPort, pc::kMapMask);
    io.WritePort(pc::kSequencerDataPort, planes);
  });
}

// The function the kit draws with: exclusive-or in XorMode, else replace.
inline uint8_t DrawFunction() { return Kit().XorMode ? kFunctionXor : kFunctionReplace; }

}  // namespace gkit
