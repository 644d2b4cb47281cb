#pragma once
// Set by Escape during a timed run, in the calculations and in the graphics
// figures alike; each run clears it before it starts timing. Defined with
// the calculation windows.
#include <cstdint>

namespace calc {

extern uint8_t CalcAbort;

}  // namespace calc
