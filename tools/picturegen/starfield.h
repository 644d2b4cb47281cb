#pragma once

#include <functional>

#include "picture.h"

namespace picturegen::earth_moon {

// Scatters stars, mostly faint, a few coloured and a few bright ones with
// short arms, over the pixels for which `is_sky` holds.
void PaintStars(Picture& picture, const std::function<bool(int x, int y)>& is_sky);

}  // namespace picturegen::earth_moon
