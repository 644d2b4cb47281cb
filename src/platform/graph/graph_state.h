#pragma once
// The library's own state between calls, and the rectangle drawing is
// clipped to.
#include <cstdint>

#include "platform/pc/cost_meter.h"

namespace graph {

struct ClipRect {
  int left, top, right, bottom;  // absolute, inclusive
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  bool Empty() const { return left > right || top > bottom; }
};

struct GraphState {
  bool active = false;       // between initgraph and closegraph
  uint8_t crt_mode = 0x03;   // video mode found by initgraph
  int result = 0;
  int active_page = 0;
  int visual_page = 0;
  int view_left = 0, view_top = 0, view_right = 639, view_bottom = 349;
  bool clip = true;
  int x = 0, y = 0;  // current position, viewport-relative
  int colour = 15;
  int background = 0;
  uint16_t line_pattern = 0xFFFF;
  int line_style = 0;
  int fill_pattern = 1;
  int fill_colour = 15;
};

GraphState& State();
// Every call of the library that does work goes on through its driver. A
// call with more work to charge asks the meter once (pc::WithMeter) and
// charges its parts to the meter it got.
inline void ChargeGraphCall() { pc::Charge(pc::Work::kGraphCall); }
template <class M>
void ChargeGraphCall(M meter) {
  meter.Charge(pc::Work::kGraphCall);
}
// The defaults initgraph installs.
void ResetState(GraphState& state);
// The viewport when clipping is on, else the screen; always within the screen.
ClipRect DrawingClip(const GraphState& state);

}  // namespace graph
