#pragma once
// The closing sequence's state. It is never reset: the sequence runs once,
// at the end of the program.
#include <cstdint>

namespace earthmoon {

struct ClosingState {
  int16_t ClosingPage = 0;      // the page the next frame is drawn on
  int16_t EmblemPoseIndex = 0;  // the next pose to load
};

ClosingState& Closing();

}  // namespace earthmoon
