/*
 * Carries points from model space to device pixels and computes the product that decides
 * visibility. The working point in View() is both input and output: TransformPoint replaces X, Y,
 * Z with camera coordinates and leaves the projection in sx, sy, which ToScreen then rescales in
 * place. So each point is loaded afresh and goes through the pair once.
 */
#include "earthmoon/engine/projection.h"

#include "frame/program_state.h"
#include "platform/fpu/math.h"

namespace earthmoon::routines {

namespace {
template <class P>
fpu::Float32 Rounded(fpu::Real<P> value) {
  // Storing to Float32 drops the extra precision of an intermediate; leaving it out could move
  // pixels and visibility results.
  return value.ToFloat32();
}
}  // namespace

template <class P>
void SetRotation() {
  using R = fpu::Real<P>;
  ViewState& v = View();
  const R a1(v.a1), a2(v.a2), a3(v.a3);
  v.c1 = fpu::Cos(a1).ToFloat64();
  v.s1 = fpu::Sin(a1).ToFloat64();
  v.c2 = fpu::Cos(a2).ToFloat64();
  v.s2 = fpu::Sin(a2).ToFloat64();
  v.c3 = fpu::Cos(a3).ToFloat64();
  v.s3 = fpu::Sin(a3).ToFloat64();
}

template <class P>
void TransformPoint() {
  using R = fpu::Real<P>;
  ViewState& v = View();
  const R c1(v.c1), s1(v.s1), c2(v.c2), s2(v.s2), c3(v.c3), s3(v.s3);
  // X is mirrored first; then come the turns by a1 in the x-z plane, a2 in x-y and a3 in y-z.
  const R x(Rounded(R(v.X) * fpu::Lit<P>(-1.0)));
  const R y(v.Y), z(v.Z);
  const R u(Rounded(x * c1 - z * s1));
  const R vv(Rounded(x * s1 + z * c1));
  const R x2(Rounded(u * c2 + y * s2));
  const R w(Rounded(y * c2 - u * s2));
  const R z3(Rounded(vv * c3 - w * s3));
  const R y3(Rounded(vv * s3 + w * c3));
  v.X = (x2 + R(v.tx)).ToFloat32();
  v.Y = (y3 + R(v.ty)).ToFloat32();
  v.Z = (z3 + R(v.tz)).ToFloat32();
  const R focal(v.FocalScale);
  // Z must not be 0 here. FocalScale 1200, X 100 and Z 1000 give sx = 120.
  v.sx = (focal * R(v.X) / R(v.Z)).ToFloat32();
  v.sy = (focal * R(v.Y) / R(v.Z)).ToFloat32();
}

template <class P>
void ToScreen() {
  using R = fpu::Real<P>;
  ViewState& v = View();
  const R x_factor(Rounded(R(frame::GraphicsMaxX) / fpu::Lit<P>(799.0)));
  const R y_factor(Rounded(R(frame::GraphicsMaxY) / fpu::Lit<P>(599.0)));
  // The origin goes to 399 of 0..799: sx = -399 maps to 0 and 400 to GraphicsMaxX.
  v.sx = ((R(v.sx) + fpu::Lit<P>(399.0)) * x_factor).ToFloat32();
  v.sy = ((R(v.sy) + fpu::Lit<P>(299.0)) * y_factor).ToFloat32();
}

template <class P>
void ProjectModelPoint(ModelPoint point) {
  using R = fpu::Real<P>;
  ViewState& v = View();
  v.X = R(point.x).ToFloat32();
  v.Y = R(point.y).ToFloat32();
  v.Z = R(point.z).ToFloat32();
  TransformPoint<P>();
  ToScreen<P>();
}

template <class P>
fpu::Real<P> TripleProduct(const CameraPoint& a, const CameraPoint& b, const CameraPoint& c) {
  using R = fpu::Real<P>;
  const R ax(a.x), ay(a.y), az(a.z), bx(b.x), by(b.y), bz(b.z), cx(c.x), cy(c.y), cz(c.z);
  // The result changes sign when two points are swapped, so the callers' order of points matters.
  const R t1(Rounded(-((by * az - ay * bz) * cx)));
  const R t2(Rounded((ay * cz - cy * az) * bx));
  const R t3(Rounded((cy * bz - by * cz) * ax));
  return t1 - t2 - t3;
}

template <class P>
bool FaceThresholdPassed(fpu::Real<P> t) {
  return t < fpu::Lit<P>(-100.0f);
}

template <class P>
bool DrumThresholdPassed(fpu::Real<P> t) {
  return t <= fpu::Lit<P>(-100.0f);
}

template void SetRotation<FPU_POLICY>();
template void TransformPoint<FPU_POLICY>();
template void ToScreen<FPU_POLICY>();
template void ProjectModelPoint<FPU_POLICY>(ModelPoint);
template fpu::Real<FPU_POLICY> TripleProduct<FPU_POLICY>(const CameraPoint&, const CameraPoint&, const CameraPoint&);
template bool FaceThresholdPassed<FPU_POLICY>(fpu::Real<FPU_POLICY>);
template bool DrumThresholdPassed<FPU_POLICY>(fpu::Real<FPU_POLICY>);

}  // namespace earthmoon::routines
