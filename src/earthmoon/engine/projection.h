#pragma once
// The engine's arithmetic, written once over the arithmetic policy and
// compiled for both paths: rotation, perspective, the device mapping and
// the triple product that decides visibility.
#include "earthmoon/engine/view_state.h"
#include "platform/fpu/policy.h"

namespace earthmoon::routines {

// c1 ... s3 from a1, a2, a3.
template <class P> void SetRotation();
// The working point from model to camera space, and its projection sx, sy.
template <class P> void TransformPoint();
// sx, sy from the virtual 800 x 600 raster to device pixels.
template <class P> void ToScreen();
// The working point := `point`, transformed and projected.
template <class P> void ProjectModelPoint(ModelPoint point);
// a . (b x c), in extended precision, not rounded.
template <class P> fpu::Real<P> TripleProduct(const CameraPoint& a, const CameraPoint& b, const CameraPoint& c);

// The two visibility comparisons against VisibilityThreshold (-100): faces
// need T < -100, drum caps and sides T <= -100; a NaN is never visible.
template <class P> bool FaceThresholdPassed(fpu::Real<P> t);
template <class P> bool DrumThresholdPassed(fpu::Real<P> t);

}  // namespace earthmoon::routines
