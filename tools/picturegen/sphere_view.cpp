/*
 * Relates pixels to a sphere: dividing offsets by separate x and y radii turns the on-screen
 * ellipse into a unit circle.
 */
#include "sphere_view.h"

#include <algorithm>
#include <cmath>

namespace picturegen {
namespace {

// 640 x 350 pixels on a 4:3 screen: a pixel is this much taller than wide.
constexpr double kPixelHeightOverWidth = (640.0 / 4.0) / (350.0 / 3.0);

}  // namespace

double Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The zero vector has no direction and would divide by zero.
Vector3 Normalised(const Vector3& v) {
  const double length = std::sqrt(Dot(v, v));
  return {v.x / length, v.y / length, v.z / length};
}

// The ratio is about 1.37, so radius_x 100 gives about 72.9.
double SphereView::RadiusY() const { return radius_x / kPixelHeightOverWidth; }

double SphereView::RimDistance(double x, double y) const {
  const double dx = (x - centre_x) / radius_x;
  const double dy = (y - centre_y) / RadiusY();
  return std::sqrt(dx * dx + dy * dy);
}

Vector3 SphereView::NormalAt(double x, double y) const {
  const double nx = (x - centre_x) / radius_x;
  const double ny = (y - centre_y) / RadiusY();
  // Offsets 0.6 and 0 give z 0.8; past the rim the clamp makes z 0, not NaN.
  return {nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
}

}  // namespace picturegen
