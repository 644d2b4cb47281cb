#pragma once
// The fern drawn by random iteration of four affine maps, 10 000 points.

namespace fractals {

// The whole demonstration, from graphics on to graphics off.
void RunFernDemonstration();

}  // namespace fractals
