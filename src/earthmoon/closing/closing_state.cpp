/*
 * Keeps one state object, built on the first call and shared by reference.
 */
#include "earthmoon/closing/closing_state.h"

namespace earthmoon {

ClosingState& Closing() {
  static ClosingState state;
  return state;
}

}  // namespace earthmoon
