#pragma once
// The Hilbert curve of order 6: one polyline of 4095 segments filling a
// square of 400 logical units.
#include <cstdint>

namespace fractals {

// Recursion counter: 6 at the start of a run, one less on entry to each
// call and one more on leaving it.
extern int16_t HilbertLevel;

// The whole demonstration, from graphics on to graphics off.
void RunHilbertDemonstration();

}  // namespace fractals
