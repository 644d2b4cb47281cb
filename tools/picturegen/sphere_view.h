#pragma once

namespace picturegen {

struct Vector3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
};

double Dot(const Vector3& a, const Vector3& b);
Vector3 Normalised(const Vector3& v);

// A sphere seen from far away on the EGA screen: a disc that shows round on
// the 4:3 monitor, so its height in pixels is 0.73 of its width.
struct SphereView {
  double centre_x;
  double centre_y;
  double radius_x;  // pixels

  double RadiusY() const;
  // Distance from the centre in radii (1 on the rim), as the monitor shows it.
  double RimDistance(double x, double y) const;
  // Unit surface normal (x right, y down, z toward the viewer) at a pixel
  // inside the disc.
  Vector3 NormalAt(double x, double y) const;
};

}  // namespace picturegen
