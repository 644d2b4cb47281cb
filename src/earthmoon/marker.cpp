/*
 * Moves a small marker one path point per call and undoes earlier drawing while two pages
 * alternate. StepMarker saves and draws at MarkerIndex, then advances it; RestoreMarker works back
 * from the advanced index. On a page RestoreMarker has to run first, because StepMarker reuses
 * that page's MarkerSave buffer.
 */
#include "earthmoon/marker.h"

#include <cstddef>

#include "earthmoon/earthmoon_state.h"
#include "earthmoon/flight_tables.h"
#include "platform/graph/graph.h"
#include "platform/runtime/delay.h"

namespace earthmoon {

namespace {
constexpr int kWhite = 15;
constexpr int kEmptyPointDelay = 10;

void FillMarkerPolygon(const std::array<int, 12>& shape, PathPoint at) {
  std::array<int, 12> corners;
  for (std::size_t i = 0; i < corners.size(); i += 2) {
    corners[i] = shape[i] + at.x;
    corners[i + 1] = shape[i + 1] + at.y;
  }
  graph::fillpoly(6, corners.data());
}
}  // namespace

void StepMarker() {
  EarthMoonState& demo = Demo();
  const PathPoint p = MarkerPath[static_cast<std::size_t>(demo.MarkerIndex)];
  if (p.x != 0) {
    // Capture does not allocate, so the buffer must already have room for 7 x 7 pixels.
    Capture(Saves().MarkerSave[static_cast<std::size_t>(demo.DrawPage)],
            ScreenBox{p.x, p.y, p.x + kMarkerSize - 1, p.y + kMarkerSize - 1});
  }
  if (p.x > 0) {
    graph::setfillstyle(graph::SOLID_FILL, kWhite);
    graph::setcolor(kWhite);
    for (const auto& polygon : MarkerShape) FillMarkerPolygon(polygon, p);
  } else {
    runtime::Delay(kEmptyPointDelay);
  }
  demo.MarkerIndex = static_cast<int16_t>((demo.MarkerIndex + 1) % kMarkerPathLength);
}

void RestoreMarker() {
  const EarthMoonState& demo = Demo();
  // MarkerIndex names the next point, so index - 1 was drawn on the other page and index - 2 on
  // this one; 1 gives -1, which wraps to 24.
  int j = demo.MarkerIndex - 2;
  if (j < 0) j += kMarkerPathLength;
  const PathPoint p = MarkerPath[static_cast<std::size_t>(j)];
  if (p.x != 0) PutBack(Saves().MarkerSave[static_cast<std::size_t>(demo.DrawPage)], p.x, p.y);
}

}  // namespace earthmoon
