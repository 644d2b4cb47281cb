/*
 * Passes the requested pause unchanged to the machine's own Delay.
 */
#include "platform/runtime/delay.h"

#include "platform/pc/machine.h"

namespace runtime {

void Delay(uint32_t milliseconds) { pc::TheMachine().Delay(milliseconds); }

}  // namespace runtime
