#pragma once

#include "picture.h"
#include "sphere_view.h"

namespace picturegen::earth_moon {

// The Earth lit from `light` (a unit vector toward the light): oceans,
// continents with forests, deserts and ice caps, bands of cloud, the night
// side in black and a blue haze and glow along the lit rim. Paints the pixels
// of the disc and its glow, nothing else.
void PaintEarth(Picture& picture, const SphereView& view, const Vector3& light);

}  // namespace picturegen::earth_moon
