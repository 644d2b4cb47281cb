#pragma once
// The Julia set demonstration: the picture mandel00.pcx with an explanation,
// then z -> z^2 + c computed pixel by pixel, column by column, on the
// coprocessor whenever one is installed.

#include "fractals/julia_steps.h"

namespace fractals {

// The whole demonstration, from graphics on to graphics off.
void RunJuliaDemonstration();
// If a key is waiting, reads it; Escape sets CalcAbort.
void PollEscape();
// Colours every pixel of the raster from the top row down, column by
// column, until Escape.
void ComputeJuliaSet(const JuliaRaster& raster, int top_row);

}  // namespace fractals
