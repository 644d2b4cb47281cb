#include "platform/graph/line_raster.h"

#include <cstdlib>

namespace graph {

void RasterLine(PlanarPage& page, const ClipRect& clip, int x0, int y0, int x1, int y1, int colour, uint16_t pattern) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const int steps = dx > dy ? dx : dy;
  const int major = steps, minor = dx > dy ? dy : dx;
  int error = major / 2;
  int x = x0, y = y0;
  for (int i = 0; i <= steps; ++i) {
    if (((pattern >> (15 - (i & 15))) & 1) && clip.Contains(x, y)) page.Plot(x, y, colour);
    error -= minor;
    if (error < 0) {
      error += major;
      if (dx > dy) y += sy;
      else x += sx;
    }
    if (dx > dy) x += sx;
    else y += sy;
  }
}

}  // namespace graph
