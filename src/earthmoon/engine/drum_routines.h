#pragma once
// The drum, a closed cylinder along the model X axis, over the arithmetic
// policy: its two rings of 36 points, the caps (always filled) and the 36
// side quads (always outlined).
#include "earthmoon/engine/view_state.h"
#include "platform/fpu/policy.h"

namespace earthmoon::routines {

// Radius r and half-length d around (View().cx, 0, 0).
template <class P> void DrawDrum(fpu::Float32 r, fpu::Float32 d);
// Side k between ring points i and j of the rings as last computed.
template <class P> void DrawDrumSide(int i, int j);
// Cap of `ring` whose centre lies at model x `centre_x`.
template <class P> void DrawDrumCap(const DrumRing& ring, fpu::Float32 centre_x);

}  // namespace earthmoon::routines
