/*
 * Holds the single kit state, created at the first call of Kit().
 */
#include "gkit/kit_state.h"

namespace gkit {

KitState& Kit() {
  static KitState state;
  return state;
}

}  // namespace gkit
