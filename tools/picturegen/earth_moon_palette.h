#pragma once

#include <cstdint>

#include "picture.h"

namespace picturegen::earth_moon {

// Palette indices of the Earth-Moon background. The animation draws over it
// with 0 (black fills), 1 (the prompt, a bright blue here so that it reads on
// black), 8 (face erasing), 12 (box outlines), 14 and 15 (model lines and the
// time text): those keep their standard colours.
enum Colour : std::uint8_t {
  kBlack = 0,
  kPromptBlue = 1,
  kDeepOcean = 2,
  kOcean = 3,
  kShallowSea = 4,
  kForest = 5,
  kGrass = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kSand = 9,
  kEarthBrown = 10,
  kSky = 11,
  kLightRed = 12,
  kCloudShadow = 13,
  kYellow = 14,
  kWhite = 15,
};

Palette MakePalette();

}  // namespace picturegen::earth_moon
