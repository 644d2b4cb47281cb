// Lines and single pixels.
#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/line_raster.h"
#include "platform/graph/planar_page.h"

namespace graph {

void lineto(int x, int y) {
  pc::WithMeter([x, y](auto meter) {
    ChargeGraphCall(meter);
    GraphState& s = State();
    PlanarPage page = ActivePage();
    RasterLine(meter, page, DrawingClip(s), s.view_left + s.x, s.view_top + s.y, s.view_left + x, s.view_top + y,
               s.colour, s.line_pattern);
    s.x = x;
    s.y = y;
  });
}

void putpixel(int x, int y, int colour) {
  pc::WithMeter([x, y, colour](auto meter) {
    ChargeGraphCall(meter);
    const GraphState& s = State();
    if (!DrawingClip(s).Contains(s.view_left + x, s.view_top + y)) return;
    meter.Charge(pc::Work::kPixel);
    ActivePage().Plot(s.view_left + x, s.view_top + y, colour & 15);
  });
}

unsigned getpixel(int x, int y) {
  return pc::WithMeter([x, y](auto meter) {
    ChargeGraphCall(meter);
    const GraphState& s = State();
    const int screen_x = s.view_left + x, screen_y = s.view_top + y;
    if (screen_x < 0 || screen_y < 0 || screen_x >= kScreenWidth || screen_y >= kScreenHeight) return 0u;
    meter.Charge(pc::Work::kPixel);
    return static_cast<unsigned>(ActivePage().Colour(screen_x, screen_y));
  });
}

}  // namespace graph
