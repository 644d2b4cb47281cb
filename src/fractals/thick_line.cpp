#include "fractals/thick_line.h"

#include "demoscreen/graphics_state.h"
#include "fractals/display_helpers.h"

namespace fractals {

int16_t PenWidth = 1;

namespace {
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 350;
constexpr int16_t kOriginColumn = 320;
constexpr int16_t kOriginRow = 170;

int Sign(int value) { return (value > 0) - (value < 0); }
int Magnitude(int value) { return value < 0 ? -value : value; }
bool OnScreen(int x, int y) { return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight; }

// The run of PenWidth pixels across the line at (x, y), along (step_x, step_y).
void PlotRun(int x, int y, int step_x, int step_y, uint8_t colour) {
  if (!OnScreen(x, y)) return;
  // Runs are symmetric, so widths 2 and 3 both give three pixels.
  const int half = PenWidth / 2;
  for (int j = -half; j <= half; ++j) {
    const int px = x + j * step_x, py = y + j * step_y;
    if (OnScreen(px, py)) SetEgaPixel(static_cast<int16_t>(px), static_cast<int16_t>(py), colour);
  }
}
}  // namespace

int16_t ScreenRowOf(int16_t y) {
  // The shift floors: y = 100 gives 9300 >> 7 = 72, row 98. Beyond 352 the product no longer fits
  // 16 bits.
  return static_cast<int16_t>(kOriginRow - (static_cast<int16_t>(y * 93) >> 7));
}

void ThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour) {
  demoscreen::BannerColour = colour;
  int x = x0 + kOriginColumn, y = ScreenRowOf(y0);
  const int dx = x1 + kOriginColumn - x, dy = ScreenRowOf(y1) - y;
  const int sx = Sign(dx), sy = Sign(dy), ax = Magnitude(dx), ay = Magnitude(dy);
  int error = 0;
  if (ax >= ay) {
    for (int i = 0; i < ax; ++i) {
      error += ay;
      if (error >= ax) {
        error -= ax;
        y += sy;
      }
      x += sx;
      PlotRun(x, y, 0, 1, colour);
    }
  } else {
    for (int i = 0; i < ay; ++i) {
      error += ax;
      if (error >= ay) {
        error -= ay;
        x += sx;
      }
      y += sy;
      PlotRun(x, y, 1, 0, colour);
    }
  }
}

}  // namespace fractals
