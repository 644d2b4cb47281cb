/*
 * Resets the modules' global state, so a program inherits nothing from one run before it.
 */
#include "platform/runtime/startup.h"

#include "platform/runtime/runtime_state.h"

namespace runtime {

void StartRuntime() {
  ResetConsoleState();
  ResetRandomState();
  ResetHeapAccount();
}

}  // namespace runtime
