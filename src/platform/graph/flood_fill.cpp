// Flood fill by spans with an explicit stack and a visited map, so any
// region fills in bounded memory whatever its shape.
#include <vector>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"

namespace graph {

namespace {
struct Seed {
  int x, y;
};

class Region {
 public:
  Region(PlanarPage& page, const ClipRect& clip, int border)
      : page_(page), clip_(clip), border_(border), visited_(static_cast<size_t>(kScreenWidth) * kScreenHeight) {}

  bool Open(int x, int y) const {
    return clip_.Contains(x, y) && !visited_[Index(x, y)] && page_.Colour(x, y) != border_;
  }
  void Mark(int y, int x0, int x1) {
    for (int x = x0; x <= x1; ++x) visited_[Index(x, y)] = true;
  }

 private:
  static size_t Index(int x, int y) { return static_cast<size_t>(y) * kScreenWidth + x; }

  PlanarPage& page_;
  ClipRect clip_;
  int border_;
  std::vector<bool> visited_;
};

// Pushes the first pixel of every open run of row y between x0 and x1.
void PushRuns(const Region& region, std::vector<Seed>& stack, int y, int x0, int x1) {
  bool in_run = false;
  for (int x = x0; x <= x1; ++x) {
    const bool open = region.Open(x, y);
    if (open && !in_run) stack.push_back({x, y});
    in_run = open;
  }
}
}  // namespace

void floodfill(int x, int y, int border) {
  const GraphState& s = State();
  const ClipRect clip = DrawingClip(s);
  PlanarPage page = ActivePage();
  Region region(page, clip, border & 15);
  const int colour = s.fill_pattern == EMPTY_FILL ? 0 : s.fill_colour;
  std::vector<Seed> stack{{s.view_left + x, s.view_top + y}};
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    if (!region.Open(seed.x, seed.y)) continue;
    int left = seed.x, right = seed.x;
    while (region.Open(left - 1, seed.y)) --left;
    while (region.Open(right + 1, seed.y)) ++right;
    region.Mark(seed.y, left, right);
    page.FillSpan(seed.y, left, right, colour);
    PushRuns(region, stack, seed.y - 1, left, right);
    PushRuns(region, stack, seed.y + 1, left, right);
  }
}

}  // namespace graph
