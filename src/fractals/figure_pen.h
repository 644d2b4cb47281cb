#pragma once
// What the figures draw with: lines through ThickLine and single points
// through SetEgaPixel. A test may put a pen here that watches every line and
// point and passes them on.
#include <cstdint>

namespace fractals {

struct FigurePen {
  void (*line)(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);
  void (*point)(int16_t x, int16_t y, uint8_t colour);
};

extern FigurePen Pen;
// ThickLine and SetEgaPixel.
extern const FigurePen kScreenPen;

}  // namespace fractals
