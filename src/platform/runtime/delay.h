#pragma once
#include <cstdint>

namespace runtime {

// Pauses for `milliseconds` (the host decides whether time really passes).
void Delay(uint32_t milliseconds);

}  // namespace runtime
