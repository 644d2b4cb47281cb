/*
 * Starts Pen on the screen routines, so figures draw through replaceable function pointers.
 */
#include "fractals/figure_pen.h"

#include "fractals/display_helpers.h"
#include "fractals/thick_line.h"

namespace fractals {

const FigurePen kScreenPen{&ThickLine, &SetEgaPixel};
FigurePen Pen = kScreenPen;

}  // namespace fractals
