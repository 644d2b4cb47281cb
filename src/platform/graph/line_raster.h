#pragma once
// Bresenham lines in absolute screen coordinates, both ends included,
// drawing exactly the pixels of the full line that lie within `clip`; bit 15
// of the pattern is the first pixel of the full line. Its set-up and its
// visible steps are charged to `meter` (pc::Meter or pc::NoMeter).
#include <cstdint>

#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"

namespace graph {

template <class M>
void RasterLine(M meter, PlanarPage& page, const ClipRect& clip, int x0, int y0, int x1, int y1, int colour,
                uint16_t pattern);

}  // namespace graph
