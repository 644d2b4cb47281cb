/*
 * Draws points, lines, boxes and the page fill through the routine table in the kit state.
 * DrawLine sorts the end points by x and then picks the horizontal, vertical, diagonal or general
 * case; boxes are made of such lines, and ClearPage is a filled box. XorMode acts inside the
 * installed routines, so a pixel drawn twice in that mode returns to its old colour.
 */
#include "gkit/raster.h"

#include <utility>

#include "gkit/kit_modes.h"
#include "gkit/kit_state.h"

namespace gkit {

namespace {
constexpr int16_t kSolidPattern = -1;
constexpr int16_t kNoColour = -1;

// Pixel by pixel with an error term, for kits without the fast line routines.
void PlotLine(int x1, int y1, int dx, int dy, int sy, int colour) {
  int x = x1, y = y1, e = 0;
  if (dy < dx) {
    for (int k = 0; k <= dx; ++k) {
      PlotPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(colour));
      ++x;
      e += dy;
      // With dx 4 and dy 1, e runs 1, 2, 3; the third step exceeds 2, moves y and leaves e at -1.
      if (e > dx / 2) {
        e -= dx;
        y += sy;
      }
    }
  } else {
    for (int k = 0; k <= dy; ++k) {
      PlotPoint(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(colour));
      y += sy;
      e += dx;
      if (e > dy / 2) {
        e -= dy;
        ++x;
      }
    }
  }
}

void Outline(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  DrawLine(x1, y1, x2, y1, colour);
  DrawLine(x2, y1, x2, y2, colour);
  DrawLine(x2, y2, x1, y2, colour);
  DrawLine(x1, y2, x1, y1, colour);
  if (Kit().XorMode) {
    // Each corner was flipped by two edges: flip it once more.
    PlotPoint(x1, y1, colour);
    PlotPoint(x2, y1, colour);
    PlotPoint(x2, y2, colour);
    PlotPoint(x1, y2, colour);
  }
}
}  // namespace

void PlotPoint(int16_t x, int16_t y, int16_t colour) {
  if (auto pixel = Kit().DrawRoutines.pixel) pixel(x, y, colour);
}

void DrawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  const DrawRoutineTable& routines = Kit().DrawRoutines;
  // The pixel entry stands for the whole table: once it is set, the others are called without a
  // test.
  if (routines.pixel == nullptr) return;
  if (x2 < x1) {
    std::swap(x1, x2);
    // The y values go along so that each end keeps its own; from here dx is not negative and sy
    // carries the slope's direction.
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = y2 >= y1 ? y2 - y1 : y1 - y2;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool fast = Kit().FastLineFlag == 1;
  if (dy == 0) {
    // Two equal points also come here, as a span of one pixel.
    routines.horizontal_line(x1, x2, y1, colour);
  } else if (dx == 0) {
    // Takes the smaller y and a count with both ends: rows 3 to 7 give dy 4 and count 5.
    routines.vertical_line(x1, y1 < y2 ? y1 : y2, dy + 1, colour);
  } else if (dx == dy) {
    if (fast) {
      routines.diagonal_line(x1, y1, dx + 1, sy, colour);
    } else {
      for (int k = 0; k <= dx; ++k) {
        PlotPoint(static_cast<int16_t>(x1 + k), static_cast<int16_t>(y1 + sy * k), colour);
      }
    }
  } else if (fast) {
    routines.general_line(x1, y1, x2, y2, colour);
  } else {
    PlotLine(x1, y1, dx, dy, sy, colour);
  }
}

int16_t DrawBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t fill, int16_t pattern) {
  if (pattern != kSolidPattern) {
    if (colour != kNoColour) Outline(x1, y1, x2, y2, colour);
    return -1;
  }
  if (fill == 0) {
    Outline(x1, y1, x2, y2, colour);
    return 0;
  }
  // An int counter lets the loop end even for y2 = 32767. With y1 above y2 no row is drawn.
  for (int y = y1; y <= y2; ++y) DrawLine(x1, static_cast<int16_t>(y), x2, static_cast<int16_t>(y), colour);
  return 0;
}

int16_t ClearPage(int16_t colour) {
  KitStateRecord state;
  QueryKitState(state);
  const int16_t saved_xor = Kit().XorMode;
  // Exclusive-or drawing would mix the fill with the old page, so it is off during the box and
  // then put back.
  Kit().XorMode = 0;
  DrawBox(0, 0, static_cast<int16_t>(state.width - 1), static_cast<int16_t>(state.height - 1), colour, 1, kSolidPattern);
  Kit().XorMode = saved_xor;
  return 0;
}

void SetXorMode(int16_t flag) { Kit().XorMode = flag; }

}  // namespace gkit
