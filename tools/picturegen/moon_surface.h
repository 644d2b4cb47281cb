#pragma once

#include "picture.h"
#include "sphere_view.h"

namespace picturegen::earth_moon {

// The Moon lit from `light`: grey highlands, darker seas and craters whose
// walls catch the light on the far side. Paints the pixels of the disc only.
void PaintMoon(Picture& picture, const SphereView& view, const Vector3& light);

}  // namespace picturegen::earth_moon
