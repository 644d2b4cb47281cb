// Filled polygons: an even-odd scan-line fill, then the closed outline.
#include <algorithm>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/line_raster.h"
#include "platform/graph/planar_page.h"

namespace graph {

namespace {
struct Point {
  int x, y;
};

// EMPTY_FILL paints the interior in colour 0 rather than leaving it alone; other patterns fill
// solid.
int FillColour(const GraphState& s) { return s.fill_pattern == EMPTY_FILL ? 0 : s.fill_colour; }

// Row y crosses an edge when y lies in [lower end, upper end): each vertex
// counts once and horizontal edges not at all.
template <class M>
void FillInterior(M meter, PlanarPage& page, const ClipRect& clip, const std::vector<Point>& points, int colour) {
  int top = points[0].y, bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  top = std::max(top, clip.top);
  bottom = std::min(bottom, clip.bottom);
  std::vector<int> crossings;
  int64_t crossing_count = 0, span_count = 0, span_bytes = 0;
  const size_t n = points.size();
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % n];
      if (a.y == b.y) continue;
      const Point& low = a.y < b.y ? a : b;
      const Point& high = a.y < b.y ? b : a;
      if (y < low.y || y >= high.y) continue;
      // x rounded to the nearest pixel, computed exactly in integers.
      const long num = static_cast<long>(y - low.y) * (high.x - low.x);
      const long den = high.y - low.y;
      const long twice = 2 * num + (num >= 0 ? den : -den);
      crossings.push_back(low.x + static_cast<int>(twice / (2 * den)));
    }
    std::sort(crossings.begin(), crossings.end());
    crossing_count += static_cast<int64_t>(crossings.size());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int x0 = std::max(crossings[i], clip.left), x1 = std::min(crossings[i + 1], clip.right);
      if (x0 > x1) continue;
      ++span_count;
      span_bytes += (x1 >> 3) - (x0 >> 3) + 1;
      page.FillSpan(y, x0, x1, colour);
    }
  }
  meter.Charge(pc::Work::kPolygonCrossing, crossing_count);
  meter.Charge(pc::Work::kSpanSetup, span_count);
  meter.Charge(pc::Work::kSpanByte, span_bytes);
}
}  // namespace

void fillpoly(int numpoints, const int* polypoints) {
  pc::WithMeter([numpoints, polypoints](auto meter) {
    ChargeGraphCall(meter);
    if (numpoints < 1) return;
    const GraphState& s = State();
    std::vector<Point> points(static_cast<size_t>(numpoints));
    for (int i = 0; i < numpoints; ++i)
      points[i] = {s.view_left + polypoints[2 * i], s.view_top + polypoints[2 * i + 1]};
    const ClipRect clip = DrawingClip(s);
    PlanarPage page = ActivePage();
    if (!clip.Empty()) FillInterior(meter, page, clip, points, FillColour(s));
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      RasterLine(meter, page, clip, a.x, a.y, b.x, b.y, s.colour, s.line_pattern);
    }
  });
}

}  // namespace graph
