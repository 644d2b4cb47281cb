#pragma once
// Pixels, lines, boxes and the whole-page fill on the drawing page, through
// the installed drawing routines. Pixels off the recorded screen are dropped.
#include <cstdint>

namespace gkit {

void PlotPoint(int16_t x, int16_t y, int16_t colour);
// Both end points included.
void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour);
// `fill` 0: the four edges; otherwise every row. A `pattern` other than -1
// draws the outline only (nothing when `colour` is -1) and returns -1.
int16_t DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t fill, int16_t pattern);
// The whole screen of the recorded mode in `colour`; returns 0.
int16_t ClearPage(int16_t colour);
void SetXorMode(int16_t flag);

}  // namespace gkit
