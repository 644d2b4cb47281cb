#pragma once
// The figures' own line rasteriser: logical-plane segments mapped to the
// 640 x 350 screen (origin at pixel (320, 170), y compressed by 93/128) and
// drawn with the pen width as runs across the line's major direction.
#include <cstdint>

namespace fractals {

// Pen thickness of ThickLine; 0 and 1 both draw one pixel. 1 at start.
extern int16_t PenWidth;

// Screen row of logical y: 170 - floor(y * 93 / 128), the product in 16 bits.
int16_t ScreenRowOf(int16_t y);

// Draws the segment in `colour` and makes it the BannerColour. The start
// point is not plotted, the end point is; runs centred off the screen are
// skipped, and run pixels off the screen are dropped.
void ThickLine(int16_t x0, int16_t y0, int16_t x1, int16_t y1, uint8_t colour);

}  // namespace fractals
