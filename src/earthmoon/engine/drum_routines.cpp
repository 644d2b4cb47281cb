/*
 * Builds the drum's two rings in camera and screen space and draws the parts that face the viewer.
 * DrawDrum refills the shared Rings() first, since the visibility tests and outlines read those
 * caches; DrawDrumSide relies on them too. The working point in View() is overwritten for every
 * ring point and cap centre. Rotation, translation and cx must be set beforehand.
 */
#include "earthmoon/engine/drum_routines.h"

#include "earthmoon/engine/projection.h"
#include "earthmoon/engine/solid_routines.h"
#include "platform/fpu/math.h"
#include "platform/graph/graph.h"

namespace earthmoon::routines {

namespace {
constexpr unsigned kSolidPattern = 0xFFFF;

// The angle between neighbouring ring points, about 10 degrees.
template <class P>
consteval fpu::Real<P> RingStep() {
  return fpu::Lit<P>(0.17453291666666668);
}

// Ring point by the general point on a sphere of radius r around
// (cx, 0, 0) at angles A and B; A is always 0 here, but its sine and cosine
// are evaluated for every point, as the timed work does.
template <class P>
void RingPoint(fpu::Real<P> r, fpu::Float64 angle_b) {
  using R = fpu::Real<P>;
  ViewState& v = View();
  const R a = fpu::Lit<P>(0.0), b(angle_b);
  // With A at 0 this leaves X = cx, Y = r cos B and Z = r sin B: point 0 lies at (cx, r, 0), point
  // 9 close to (cx, 0, r).
  const R t((r * fpu::Sin(b)).ToFloat32());
  v.Y = (r * fpu::Cos(b)).ToFloat32();
  v.Z = (t * fpu::Cos(a)).ToFloat32();
  v.X = (R(v.cx) + t * fpu::Sin(a)).ToFloat32();
}

enum class RingEnd { kNear, kFar };  // R1 at cx - d, R2 at cx + d

template <class P>
void ComputeRing(DrumRing& ring, fpu::Real<P> r, fpu::Real<P> d, RingEnd end) {
  using R = fpu::Real<P>;
  ViewState& v = View();
  fpu::Float64 b = fpu::Lit<P>(0.0).ToFloat64();
  for (int k = 0; k < kRingPoints; ++k) {
    RingPoint<P>(r, b);
    v.X = (end == RingEnd::kNear ? R(v.X) - d : R(v.X) + d).ToFloat32();
    TransformPoint<P>();
    ToScreen<P>();
    ring.camera[k] = CameraPoint{v.X, v.Y, v.Z};
    ring.screen[k] = ScreenPoint{v.sx, v.sy};
    // The angle is a running sum rounded to Float64 at each step; the ring is closed by index, not
    // by reaching a full turn.
    b = (R(b) + RingStep<P>()).ToFloat64();
  }
}

template <class P>
void RingOutline(const DrumRing& ring) {
  for (int k = 0; k < kRingPoints; ++k) {
    const ScreenPoint& from = ring.screen[k];
    const ScreenPoint& to = ring.screen[(k + 1) % kRingPoints];
    graph::moveto(PixelOf<P>(from.x), PixelOf<P>(from.y));
    graph::lineto(PixelOf<P>(to.x), PixelOf<P>(to.y));
  }
}

template <class P>
void FloodCentre(fpu::Float32 centre_x, int border) {
  ViewState& v = View();
  v.X = centre_x;
  v.Y = v.Z = fpu::Lit<P>(0.0f).ToFloat32();
  TransformPoint<P>();
  ToScreen<P>();
  graph::floodfill(PixelOf<P>(v.sx), PixelOf<P>(v.sy), border);
}
}  // namespace

// The cap is painted twice. The first pass turns the picture inside to EraseColour, so that old
// pixels in LineColour do not stop the second flood, which is bounded by LineColour.
template <class P>
void DrawDrumCap(const DrumRing& ring, fpu::Float32 centre_x) {
  const ViewState& v = View();
  graph::setcolor(v.EraseColour);
  graph::setfillstyle(graph::SOLID_FILL, v.EraseColour);
  graph::setlinestyle(graph::USERBIT_LINE, kSolidPattern, 1);
  RingOutline<P>(ring);
  FloodCentre<P>(centre_x, v.EraseColour);
  graph::setcolor(v.LineColour);
  RingOutline<P>(ring);
  graph::setfillstyle(graph::SOLID_FILL, v.FillColour);
  FloodCentre<P>(centre_x, v.LineColour);
}

template <class P>
void DrawDrumSide(int i, int j) {
  const DrumRings& rings = Rings();
  // Corner order sets the sign of the product; swapping two corners would show the sides turned
  // away instead.
  if (!DrumThresholdPassed<P>(TripleProduct<P>(rings.R2.camera[j], rings.R1.camera[j], rings.R1.camera[i]))) return;
  graph::setcolor(View().LineColour);
  const ScreenPoint corners[5] = {rings.R1.screen[i], rings.R1.screen[j], rings.R2.screen[j], rings.R2.screen[i],
                                  rings.R1.screen[i]};
  graph::moveto(PixelOf<P>(corners[0].x), PixelOf<P>(corners[0].y));
  for (int c = 1; c < 5; ++c) graph::lineto(PixelOf<P>(corners[c].x), PixelOf<P>(corners[c].y));
}

template <class P>
void DrawDrum(fpu::Float32 r, fpu::Float32 d) {
  using R = fpu::Real<P>;
  DrumRings& rings = Rings();
  ComputeRing<P>(rings.R1, R(r), R(d), RingEnd::kNear);
  ComputeRing<P>(rings.R2, R(r), R(d), RingEnd::kFar);
  const fpu::Float32 cx = View().cx;
  // Points 0, 25 and 11 lie near 0, 250 and 110 degrees, far enough apart to fix the cap's plane.
  // The other cap looks the opposite way, so its test lists them in reverse.
  if (DrumThresholdPassed<P>(TripleProduct<P>(rings.R2.camera[0], rings.R2.camera[25], rings.R2.camera[11]))) {
    DrawDrumCap<P>(rings.R2, (R(cx) + R(d)).ToFloat32());
  }
  for (int k = 0; k < kRingPoints; ++k) DrawDrumSide<P>(k, (k + 1) % kRingPoints);
  if (DrumThresholdPassed<P>(TripleProduct<P>(rings.R1.camera[11], rings.R1.camera[25], rings.R1.camera[0]))) {
    DrawDrumCap<P>(rings.R1, (R(cx) - R(d)).ToFloat32());
  }
}

template void DrawDrum<FPU_POLICY>(fpu::Float32, fpu::Float32);
template void DrawDrumSide<FPU_POLICY>(int, int);
template void DrawDrumCap<FPU_POLICY>(const DrumRing&, fpu::Float32);

}  // namespace earthmoon::routines
