#pragma once
// The Earth-Moon demonstration's program-wide state, set up again by every
// start of the demonstration.
#include <cstdint>

namespace earthmoon {

struct EarthMoonState {
  int16_t DrawPage = 0;  // the page the next frame is drawn on
  int16_t PoseIndex = 0;
  int16_t AreaTop = 0, AreaRight = 0, AreaBottom = 0;  // the animation area's frame
  uint8_t PhaseRunning = 0;
  int16_t MarkerIndex = 0;  // the next MarkerPath point
  int16_t FrameCount = 0;   // frames of the current run drawn: 0, 1, then 2
  int16_t ZoomIndex = 0;
  int16_t ZoomStep = 0;  // 0, 1, then 2
  int16_t RestoreCount = 0;
  uint8_t ZoomOn = 0;
};

EarthMoonState& Demo();

// The next frame goes to the hidden page: the library's active page and the
// kit's drawing page.
void Activate();
// Shows the page just drawn; the next frame goes to the other one.
void Flip();

}  // namespace earthmoon
