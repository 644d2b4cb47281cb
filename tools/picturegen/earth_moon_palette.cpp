/*
 * Builds the palette by enum name, so an entry's slot comes from its Colour value and not from the
 * order of the assignments; the painters' ramps use the same names, so a colour changed here
 * changes each ramp that lists it.
 */
#include "earth_moon_palette.h"

namespace picturegen::earth_moon {

Palette MakePalette() {
  Palette palette{};
  palette[kBlack] = EgaColour(0, 0, 0);
  palette[kPromptBlue] = EgaColour(1, 1, 3);
  palette[kDeepOcean] = EgaColour(0, 0, 1);
  palette[kOcean] = EgaColour(0, 0, 2);
  palette[kShallowSea] = EgaColour(0, 1, 3);
  palette[kForest] = EgaColour(0, 1, 0);
  palette[kGrass] = EgaColour(1, 2, 0);
  palette[kLightGrey] = EgaColour(2, 2, 2);
  palette[kDarkGrey] = EgaColour(1, 1, 1);
  palette[kSand] = EgaColour(2, 2, 1);
  palette[kEarthBrown] = EgaColour(2, 1, 0);
  palette[kSky] = EgaColour(1, 2, 3);
  palette[kLightRed] = EgaColour(3, 1, 1);
  palette[kCloudShadow] = EgaColour(1, 1, 2);
  palette[kYellow] = EgaColour(3, 3, 1);
  palette[kWhite] = EgaColour(3, 3, 3);
  return palette;
}

}  // namespace picturegen::earth_moon
