#include "moon_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dither.h"
#include "earth_moon_palette.h"
#include "noise.h"

namespace picturegen::earth_moon {
namespace {

constexpr std::uint8_t kMoonRamp[] = {kBlack, kDarkGrey, kLightGrey, kWhite};
constexpr int kCraterCount = 16;
constexpr double kRimWidth = 0.3;  // in crater radii

struct Crater {
  Vector3 centre;  // on the visible half of the unit sphere
  double radius;   // chord length on the unit sphere
};

// Craters spread by a fixed sequence: most of them small, a few large.
std::vector<Crater> MakeCraters() {
  std::vector<Crater> craters;
  std::uint32_t state = 0x2545F491u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  };
  while (static_cast<int>(craters.size()) < kCraterCount) {
    const Vector3 point{2.0 * next() - 1.0, 2.0 * next() - 1.0, next()};
    const double length_squared = Dot(point, point);
    if (length_squared > 1.0 || length_squared < 0.05) continue;
    const double size = next();
    craters.push_back({Normalised(point), 0.1 + 0.22 * size * size});
  }
  return craters;
}

// Albedo change of the craters at a surface point: bowls are darker on the
// side toward the light and brighter on the far side, rims the other way.
double CraterShading(const Vector3& normal, const Vector3& light, const std::vector<Crater>& craters) {
  double factor = 1.0;
  for (const Crater& crater : craters) {
    const Vector3 offset{normal.x - crater.centre.x, normal.y - crater.centre.y, normal.z - crater.centre.z};
    const double distance = std::sqrt(Dot(offset, offset)) / crater.radius;
    if (distance >= 1.0 + kRimWidth) continue;
    const double toward_light = distance > 0.0 ? Dot(offset, light) / (distance * crater.radius) : 0.0;
    if (distance < 1.0) {
      factor *= 0.55 - 0.6 * toward_light * distance;
    } else {
      factor *= 1.0 + 0.7 * toward_light * (1.0 - (distance - 1.0) / kRimWidth);
    }
  }
  return factor;
}

}  // namespace

void PaintMoon(Picture& picture, const SphereView& view, const Vector3& light) {
  const std::vector<Crater> craters = MakeCraters();
  const int x0 = std::max(0, static_cast<int>(view.centre_x - view.radius_x) - 1);
  const int x1 = std::min(Picture::kWidth - 1, static_cast<int>(view.centre_x + view.radius_x) + 1);
  const int y0 = std::max(0, static_cast<int>(view.centre_y - view.RadiusY()) - 1);
  const int y1 = std::min(Picture::kHeight - 1, static_cast<int>(view.centre_y + view.RadiusY()) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (view.RimDistance(x + 0.5, y + 0.5) > 1.0) continue;
      const Vector3 normal = view.NormalAt(x + 0.5, y + 0.5);
      const double lambert = std::max(0.0, Dot(normal, light));
      const double sea = FractalNoise(normal.x * 2.2 + 7.0, normal.y * 2.2, normal.z * 2.2 + 1.0, 4, 51);
      const double albedo = (sea > 0.56 ? 0.62 : 1.0) * CraterShading(normal, light, craters);
      const double brightness = std::clamp(std::pow(lambert, 0.8) * albedo, 0.0, 1.0);
      picture.At(x, y) = DitherRamp(kMoonRamp, static_cast<float>(brightness * 3.0), x, y);
    }
  }
}

}  // namespace picturegen::earth_moon
