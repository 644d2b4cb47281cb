#pragma once
// The graphics text kit on the screen that initgraph has just set up, as
// Earth-Moon and the closing sequence both use it.

namespace earthmoon {

// The kit's planar routines installed and its mode declared for the driver
// in use: 16 (640 x 350) on EGA, 18 (640 x 480) otherwise.
void DeclareKitForGraphics();

}  // namespace earthmoon
