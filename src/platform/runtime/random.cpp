/*
 * Steps one shared linear congruential state, which ResetRandomState sets back to repeat the same
 * sequence.
 */
#include "platform/runtime/random.h"

#include <cstdint>

#include "platform/runtime/runtime_state.h"

namespace runtime {

namespace {
uint32_t g_state = 1;
}

void ResetRandomState() { g_state = 1; }

int Random() {
  // From state 1 this gives 22695478, and the call returns 346.
  g_state = g_state * 22695477u + 1u;
  return static_cast<int>((g_state >> 16) & kRandomMax);
}

}  // namespace runtime
