/*
 * Composes the background in layers, later ones overwriting earlier ones. Stars go down first
 * under a test that keeps them off both bodies, then the Earth and the Moon are painted with one
 * shared light direction. The two painters clip to the picture and not to the frame, so the bands
 * are blacked out afterwards and the frame is drawn last.
 */
#include "earth_moon_picture.h"

#include "earth_moon_palette.h"
#include "earth_surface.h"
#include "moon_surface.h"
#include "sphere_view.h"
#include "starfield.h"

namespace picturegen {
namespace {

using namespace earth_moon;

constexpr int kFrameTop = 20;
constexpr int kFrameBottom = 329;
constexpr SphereView kEarth{150.0, 250.0, 200.0};
constexpr SphereView kMoon{528.0, 74.0, 48.0};
constexpr double kStarClearance = 1.08;  // in radii: no stars in a planet's glow

void DrawFrame(Picture& picture) {
  for (int x = 0; x < Picture::kWidth; ++x) {
    picture.At(x, kFrameTop) = kWhite;
    picture.At(x, kFrameBottom) = kWhite;
  }
  for (int y = kFrameTop; y <= kFrameBottom; ++y) {
    picture.At(0, y) = kWhite;
    picture.At(Picture::kWidth - 1, y) = kWhite;
  }
}

void ClearOutsideFrame(Picture& picture) {
  for (int y = 0; y < Picture::kHeight; ++y) {
    // Rows 20 and 329 are blacked too, which is why DrawFrame has to run after this.
    if (y > kFrameTop && y < kFrameBottom) continue;
    for (int x = 0; x < Picture::kWidth; ++x) picture.At(x, y) = kBlack;
  }
}

}  // namespace

Picture MakeEarthMoonPicture() {
  Picture picture;
  picture.palette = MakePalette();
  const Vector3 light = Normalised({0.78, -0.42, 0.46});
  PaintStars(picture, [](int x, int y) {
    return y > kFrameTop && y < kFrameBottom && kEarth.RimDistance(x, y) > kStarClearance &&
           kMoon.RimDistance(x, y) > kStarClearance;
  });
  PaintEarth(picture, kEarth, light);
  PaintMoon(picture, kMoon, light);
  ClearOutsideFrame(picture);
  DrawFrame(picture);
  return picture;
}

}  // namespace picturegen
