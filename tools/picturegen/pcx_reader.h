#pragma once

#include <cstdint>
#include <vector>

#include "picture.h"

namespace picturegen {

// Reads back a file written by EncodePcx (640 x 350, 4 planes of 80 bytes,
// runs within a plane's line); throws std::runtime_error on anything else.
Picture DecodePcx(const std::vector<std::uint8_t>& file);

}  // namespace picturegen
