#pragma once
// Bresenham lines in absolute screen coordinates, both ends included,
// drawing exactly the pixels of the full line that lie within `clip`; bit 15
// of the pattern is the first pixel of the full line.
#include <cstdint>

#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"

namespace graph {

void RasterLine(PlanarPage& page, const ClipRect& clip, int x0, int y0, int x1, int y1, int colour, uint16_t pattern);

}  // namespace graph
