#pragma once

#include "picture.h"

namespace picturegen {

// The background of the Earth-Moon flight: inside the animation frame
// (0, 20)-(639, 329), drawn white as the demonstration draws it, a star field
// with the Earth rising at the lower left and the Moon at the upper right,
// both lit from the right. The marker's path runs through dark sky just above
// the Earth's rim, the model's boxes through open sky, and the bands above
// and below the frame stay black for the texts drawn there.
Picture MakeEarthMoonPicture();

}  // namespace picturegen
