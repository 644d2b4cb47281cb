/*
 * Paints a lit globe pixel by pixel, choosing between disc and glow by the distance from the
 * centre in radii. A disc pixel's normal serves twice: as it is for light and haze, and turned
 * with the globe for the noise that picks cloud or ground. That choice yields a colour ramp, and
 * brightness gives the position along it, dithered between neighbouring entries. Nothing is kept
 * between pixels, so they could be painted in another order with the same result.
 */
#include "earth_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "dither.h"
#include "earth_moon_palette.h"
#include "noise.h"

namespace picturegen::earth_moon {
namespace {

// Each ramp runs from black at no light to its colour at full light, so the night side needs no
// separate case.
constexpr std::uint8_t kOceanRamp[] = {kBlack, kDeepOcean, kOcean, kShallowSea};
constexpr std::uint8_t kCoastRamp[] = {kBlack, kDeepOcean, kShallowSea, kSky};
constexpr std::uint8_t kForestRamp[] = {kBlack, kForest, kGrass};
constexpr std::uint8_t kGrassRamp[] = {kBlack, kForest, kGrass, kSand};
constexpr std::uint8_t kDesertRamp[] = {kBlack, kEarthBrown, kSand};
constexpr std::uint8_t kIceRamp[] = {kBlack, kDarkGrey, kLightGrey, kWhite};
constexpr std::uint8_t kCloudRamp[] = {kBlack, kDarkGrey, kCloudShadow, kLightGrey, kWhite};

constexpr double kGlowWidth = 0.035;  // in radii, outside the rim

double SmoothStep(double edge0, double edge1, double value) {
  const double t = std::clamp((value - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// The surface point under a normal, with the Earth's axis tilted and turned
// so that a few continents face the viewer.
Vector3 SurfacePoint(const Vector3& normal) {
  constexpr double kTilt = 0.4;
  constexpr double kTurn = 4.0;
  const double ct = std::cos(kTilt), st = std::sin(kTilt);
  const Vector3 tilted{ct * normal.x + st * normal.y, -st * normal.x + ct * normal.y, normal.z};
  const double cr = std::cos(kTurn), sr = std::sin(kTurn);
  return {cr * tilted.x + sr * tilted.z, tilted.y, -sr * tilted.x + cr * tilted.z};
}

// The surface point pushed about by a coarse noise field, so that coasts and
// cloud bands wind instead of following the noise lattice.
Vector3 Warped(const Vector3& p, double amount, std::uint32_t seed) {
  // Noise less 0.5 moves each coordinate by at most half of amount; the offsets and seeds keep the
  // three shifts from being equal.
  return {p.x + amount * (FractalNoise(p.x * 1.5, p.y * 1.5, p.z * 1.5, 3, seed) - 0.5),
          p.y + amount * (FractalNoise(p.x * 1.5 + 17.0, p.y * 1.5, p.z * 1.5, 3, seed + 7) - 0.5),
          p.z + amount * (FractalNoise(p.x * 1.5, p.y * 1.5 + 31.0, p.z * 1.5, 3, seed + 13) - 0.5)};
}

std::span<const std::uint8_t> GroundRamp(const Vector3& surface) {
  const double latitude = std::abs(surface.y);
  const Vector3 p = Warped(surface, 1.2, 61);
  const double elevation = FractalNoise(p.x * 1.2 + 11.0, p.y * 1.2 + 23.0, p.z * 1.2 + 5.0, 6, 11);
  // The ice edge wavers between 0.86 and 0.92, measured as height along the axis and not as an
  // angle.
  const double ice_edge = 0.92 - 0.06 * ValueNoise(surface.x * 5.0, surface.y * 5.0, surface.z * 5.0, 19);
  // Tested before elevation, so ice covers sea and land alike.
  if (latitude > ice_edge) return kIceRamp;
  if (elevation < 0.585) return kOceanRamp;
  if (elevation < 0.60) return kCoastRamp;
  const double dryness = FractalNoise(p.x * 2.0 + 3.0, p.y * 2.0, p.z * 2.0 + 9.0, 4, 23);
  if (dryness > 0.6 && latitude < 0.5) return kDesertRamp;
  if (elevation > 0.68) return kForestRamp;
  return kGrassRamp;
}

double CloudCover(const Vector3& surface) {
  // Stretched across the axis, so the clouds lie in bands.
  const Vector3 p = Warped({surface.x * 2.4, surface.y * 5.0, surface.z * 2.4}, 1.4, 71);
  const double swirl = FractalNoise(p.x, p.y, p.z, 5, 37);
  return SmoothStep(0.56, 0.68, swirl);
}

// Brightness 0 to 1 under the light, with a soft terminator.
double Lighting(const Vector3& normal, const Vector3& light) {
  const double lambert = Dot(normal, light);
  // At lambert 0 the step gives about 0.11 and the result about 0.05, so the light dies out just
  // past the terminator, at lambert -0.08.
  return SmoothStep(-0.08, 0.3, lambert) * (0.4 + 0.6 * std::max(0.0, lambert));
}

void PaintDiscPixel(Picture& picture, const SphereView& view, const Vector3& light, int x, int y) {
  const Vector3 normal = view.NormalAt(x + 0.5, y + 0.5);
  const Vector3 surface = SurfacePoint(normal);
  const double brightness = Lighting(normal, light);
  // Zero where the surface faces the viewer squarely, rising steeply to the full brightness at the
  // rim, where normal.z is 0.
  const double haze = std::pow(1.0 - normal.z, 5.0) * brightness;
  if (DitherCovers(static_cast<float>(0.8 * haze), x, y)) {
    picture.At(x, y) = kSky;
    return;
  }
  // The changed coordinates lay the threshold pattern differently from the ramp dither below, so
  // that cloud cover and shade are not decided by the same pattern.
  const bool cloud = DitherCovers(static_cast<float>(CloudCover(surface)), y * 3 + 1, x + 2);
  const std::span<const std::uint8_t> ramp = cloud ? std::span<const std::uint8_t>(kCloudRamp) : GroundRamp(surface);
  // Brightness 0.5 on a four-entry ramp gives 1.5, an even mix of entries 1 and 2.
  const auto position = static_cast<float>(brightness * static_cast<double>(ramp.size() - 1));
  picture.At(x, y) = DitherRamp(ramp, position, x, y);
}

void PaintGlowPixel(Picture& picture, const SphereView& view, const Vector3& light, int x, int y, double rim) {
  const double dx = (x + 0.5 - view.centre_x) / view.radius_x;
  const double dy = (y + 0.5 - view.centre_y) / view.RadiusY();
  const Vector3 outward = Normalised({dx, dy, 0.0});
  const double lit = std::max(0.0, Dot(outward, light) + 0.35);
  // Fades outward: halfway through the glow, at rim 1.0175, full light gives 0.5.
  const double strength = (1.0 - (rim - 1.0) / kGlowWidth) * std::min(1.0, lit);
  if (DitherCovers(static_cast<float>(strength), x, y)) picture.At(x, y) = rim < 1.0 + kGlowWidth / 2 ? kSky : kShallowSea;
}

}  // namespace

void PaintEarth(Picture& picture, const SphereView& view, const Vector3& light) {
  // The extra pixel makes up for the truncation to int below; RimDistance decides the exact edge.
  const double reach_x = view.radius_x * (1.0 + kGlowWidth) + 1.0;
  const double reach_y = view.RadiusY() * (1.0 + kGlowWidth) + 1.0;
  const int x0 = std::max(0, static_cast<int>(view.centre_x - reach_x));
  const int x1 = std::min(Picture::kWidth - 1, static_cast<int>(view.centre_x + reach_x));
  const int y0 = std::max(0, static_cast<int>(view.centre_y - reach_y));
  const int y1 = std::min(Picture::kHeight - 1, static_cast<int>(view.centre_y + reach_y));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double rim = view.RimDistance(x + 0.5, y + 0.5);
      if (rim <= 1.0) {
        PaintDiscPixel(picture, view, light, x, y);
      } else if (rim < 1.0 + kGlowWidth) {
        PaintGlowPixel(picture, view, light, x, y, rim);
      }
    }
  }
}

}  // namespace picturegen::earth_moon
