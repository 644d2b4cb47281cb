#pragma once

#include "picture.h"

namespace picturegen {

// The Mandelbrot set lying along the screen, its body behind the black
// explanation box of the Julia demonstration at (65, 115)-(590, 220): above
// and below the box the upper and lower bulbs and their filaments, in smooth
// bands of a cyclic blue-white-gold-red palette.
Picture MakeMandelbrotPicture();

}  // namespace picturegen
