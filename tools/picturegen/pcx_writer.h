#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace picturegen {

// A ZSoft PCX file of the picture: version 5, run-length coded, 1 bit per
// pixel in 4 planes of 80 bytes per line, the palette in the header. Each
// plane's line is coded on its own, so no run crosses a line or plane end.
// The byte 769 from the end is never 12, so no reader takes the tail of the
// image data for a 256-colour palette.
std::vector<std::uint8_t> EncodePcx(const Picture& picture);

}  // namespace picturegen
