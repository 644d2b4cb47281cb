/*
 * Holds the engine's shared view record and drum rings, each created on first use.
 */
#include "earthmoon/engine/view_state.h"

namespace earthmoon {

ViewState& View() {
  static ViewState state;
  return state;
}

DrumRings& Rings() {
  static DrumRings rings;
  return rings;
}

}  // namespace earthmoon
