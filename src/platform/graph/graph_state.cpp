/*
 * Keeps the library's single shared state, resets it and derives the clip rectangle from it.
 */
#include "platform/graph/graph_state.h"

#include <algorithm>

#include "platform/graph/planar_page.h"

namespace graph {

GraphState& State() {
  static GraphState state;
  return state;
}

void ResetState(GraphState& state) {
  // Saved first, since the assignment below would put them back to 0x03 and false.
  const uint8_t crt_mode = state.crt_mode;
  const bool active = state.active;
  state = GraphState{};
  state.crt_mode = crt_mode;
  state.active = active;
}

ClipRect DrawingClip(const GraphState& s) {
  ClipRect screen{0, 0, kScreenWidth - 1, kScreenHeight - 1};
  if (!s.clip) return screen;
  // A viewport from 700 to 800 across gives left 700, right 639, which Empty() reports.
  return ClipRect{std::max(s.view_left, screen.left), std::max(s.view_top, screen.top),
                  std::min(s.view_right, screen.right), std::min(s.view_bottom, screen.bottom)};
}

}  // namespace graph
