// Lines and single pixels.
#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/line_raster.h"
#include "platform/graph/planar_page.h"

namespace graph {

// Draws from the current position to (x, y), both relative to the viewport.
void lineto(int x, int y) {
  ChargeGraphCall();
  GraphState& s = State();
  PlanarPage page = ActivePage();
  RasterLine(page, DrawingClip(s), s.view_left + s.x, s.view_top + s.y, s.view_left + x, s.view_top + y, s.colour,
             s.line_pattern);
  // The position moves to the requested end even if the line was clipped, so a following lineto
  // starts from the true corner.
  s.x = x;
  s.y = y;
}

void putpixel(int x, int y, int colour) {
  ChargeGraphCall();
  const GraphState& s = State();
  x += s.view_left;
  y += s.view_top;
  // The clip test needs screen coordinates, so the viewport origin is added first.
  if (!DrawingClip(s).Contains(x, y)) return;
  pc::Charge(pc::Work::kPixel);
  ActivePage().Plot(x, y, colour & 15);
}

unsigned getpixel(int x, int y) {
  ChargeGraphCall();
  const GraphState& s = State();
  x += s.view_left;
  y += s.view_top;
  // Reads ignore viewport clipping; off the screen the answer is 0, the same as a pixel of colour
  // 0.
  if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return 0;
  pc::Charge(pc::Work::kPixel);
  return static_cast<unsigned>(ActivePage().Colour(x, y));
}

}  // namespace graph
