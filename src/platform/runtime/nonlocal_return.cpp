/*
 * Unwinds with a C++ exception, so destructors of the abandoned frames run on the way.
 */
#include "platform/runtime/nonlocal_return.h"

namespace runtime {

void JumpToReturnPoint(int value) { throw NonLocalReturn{value == 0 ? 1 : value}; }

}  // namespace runtime
