#pragma once
// Set by Escape during a timed run, in the calculations and in the graphics
// figures alike; each run clears it before it starts timing.
#include <cstdint>

namespace calc {

inline uint8_t CalcAbort = 0;

}  // namespace calc
