#pragma once

#include <filesystem>

#include "picture.h"

namespace picturegen {

// Writes the picture as a 640 x 480 RGB PNG, rows repeated as the 4:3 EGA
// monitor stretches them, for a look at composition and colour.
void WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace picturegen
