#pragma once
// The twin dragon: two dragon curves of 4096 segments on the same base
// segment, one drawn each way, in two colours.

namespace fractals {

// The whole demonstration, from graphics on to graphics off.
void RunDragonDemonstration();

}  // namespace fractals
