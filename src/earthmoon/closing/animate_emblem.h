#pragma once
// The emblem's flight: 36 wireframe frames on alternate pages, as fast as
// the arithmetic allows.

namespace earthmoon {

// Each pose in turn on the hidden page, which is then shown; no delay and
// no key test between frames. Edges in ViewState's LineColour.
void AnimateEmblem();

}  // namespace earthmoon
