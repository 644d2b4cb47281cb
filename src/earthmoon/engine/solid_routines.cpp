/*
 * Transforms a solid's tables into its caches and draws its faces from them. The visibility test
 * uses camera points, outlines use screen points, and fills start from the projected seeds, so
 * TransformSolid must run first for the current pose; both solid-drawing entry points do this
 * themselves. Faces are painted in table order without a depth sort, so a later filled face covers
 * an earlier one where they overlap.
 */
#include "earthmoon/engine/solid_routines.h"

#include "earthmoon/engine/projection.h"
#include "platform/graph/graph.h"

namespace earthmoon::routines {

namespace {
constexpr unsigned kSolidPattern = 0xFFFF;

// T of a face: its first three vertices, taken as P3, P2, P1.
template <class P>
fpu::Real<P> FaceProduct(const SolidFace& face, std::span<const CameraPoint> camera) {
  // Taken in reverse, which sets the sign: a face turned to the viewer gives a negative product.
  return TripleProduct<P>(camera[face.vertices[2]], camera[face.vertices[1]], camera[face.vertices[0]]);
}
}  // namespace

template <class P>
int PixelOf(fpu::Float32 coordinate) {
  // 12.9 becomes 12 and -0.9 becomes 0.
  return fpu::Real<P>(coordinate).TruncToInt16();
}

template <class P>
void TransformSolid(Solid& solid) {
  // The reference sees the record that ProjectModelPoint writes, so each read below gets the fresh
  // result.
  const ViewState& v = View();
  for (size_t i = 0; i < solid.vertices.size(); ++i) {
    ProjectModelPoint<P>(solid.vertices[i]);
    solid.camera[i] = CameraPoint{v.X, v.Y, v.Z};
    solid.screen[i] = ScreenPoint{v.sx, v.sy};
  }
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    ProjectModelPoint<P>(solid.faces[f].seed);
    solid.seeds[f] = ScreenPoint{v.sx, v.sy};
  }
}

template <class P>
void TransformQuad(const Quad& quad, CameraQuad& camera) {
  const ViewState& v = View();
  for (size_t i = 0; i < quad.size(); ++i) {
    ProjectModelPoint<P>(quad[i]);
    camera[i] = CameraPoint{v.X, v.Y, v.Z};
  }
}

template <class P>
bool QuadFacesViewer(const CameraQuad& camera) {
  // Same reversed order as FaceProduct, so quads and faces share one winding rule.
  return FaceThresholdPassed<P>(TripleProduct<P>(camera[2], camera[1], camera[0]));
}

template <class P>
void OutlineFace(const SolidFace& face, std::span<const ScreenPoint> screen) {
  const ScreenPoint& first = screen[face.vertices[0]];
  graph::moveto(PixelOf<P>(first.x), PixelOf<P>(first.y));
  for (int i = 1; i < face.count; ++i) {
    const ScreenPoint& point = screen[face.vertices[i]];
    graph::lineto(PixelOf<P>(point.x), PixelOf<P>(point.y));
  }
  // Back to the start: an open outline would let the flood fill leak out.
  graph::lineto(PixelOf<P>(first.x), PixelOf<P>(first.y));
}

template <class P>
void DrawFaceOutline(const SolidFace& face, std::span<const ScreenPoint> screen) {
  graph::setcolor(View().LineColour);
  OutlineFace<P>(face, screen);
}

template <class P>
void DrawFaceIfVisible(const SolidFace& face, std::span<const CameraPoint> camera, std::span<const ScreenPoint> screen) {
  // Outlines need only T < 0, fills T < -100: a face at T = -50 is drawn in outline mode but
  // skipped in fill mode.
  if (FaceProduct<P>(face, camera) < fpu::Lit<P>(0.0f)) DrawFaceOutline<P>(face, screen);
}

template <class P>
void DrawFilledFaceIfVisible(const SolidFace& face, int face_number, std::span<const CameraPoint> camera,
                             std::span<const ScreenPoint> screen, std::span<const ScreenPoint> seeds) {
  if (FaceThresholdPassed<P>(FaceProduct<P>(face, camera))) {
    FillFace<P>(face, seeds[face_number].x, seeds[face_number].y, screen);
  }
}

template <class P>
void FillFace(const SolidFace& face, fpu::Float32 seed_x, fpu::Float32 seed_y, std::span<const ScreenPoint> screen) {
  // Old picture pixels in LineColour would stop the final flood early, so the face is first
  // outlined and flooded in EraseColour. The LineColour outline must be complete before the last
  // flood, which stops at it.
  const ViewState& v = View();
  const int x = PixelOf<P>(seed_x), y = PixelOf<P>(seed_y);
  graph::setlinestyle(graph::USERBIT_LINE, kSolidPattern, 1);
  graph::setcolor(v.EraseColour);
  OutlineFace<P>(face, screen);
  graph::setfillstyle(graph::SOLID_FILL, v.EraseColour);
  graph::floodfill(x, y, v.EraseColour);
  graph::setcolor(v.LineColour);
  OutlineFace<P>(face, screen);
  graph::setfillstyle(graph::SOLID_FILL, v.FillColour);
  graph::floodfill(x, y, v.LineColour);
}

template <class P>
void DrawSolid(Solid& solid) {
  TransformSolid<P>(solid);
  for (size_t f = 0; f < solid.faces.size(); ++f) {
    // Only the value 1 fills; 0 and any other value give outlines.
    if (View().FillFaces == 1) {
      DrawFilledFaceIfVisible<P>(solid.faces[f], static_cast<int>(f), solid.camera, solid.screen, solid.seeds);
    } else {
      DrawFaceIfVisible<P>(solid.faces[f], solid.camera, solid.screen);
    }
  }
}

template <class P>
void DrawSolidWireframe(Solid& solid) {
  // No visibility test follows, so only the screen points of this transform matter here.
  TransformSolid<P>(solid);
  for (const SolidFace& face : solid.faces) DrawFaceOutline<P>(face, solid.screen);
}

// The templates are defined here, so other files link to these instantiations.
template int PixelOf<FPU_POLICY>(fpu::Float32);
template void TransformSolid<FPU_POLICY>(Solid&);
template void TransformQuad<FPU_POLICY>(const Quad&, CameraQuad&);
template bool QuadFacesViewer<FPU_POLICY>(const CameraQuad&);
template void OutlineFace<FPU_POLICY>(const SolidFace&, std::span<const ScreenPoint>);
template void DrawFaceOutline<FPU_POLICY>(const SolidFace&, std::span<const ScreenPoint>);
template void DrawFaceIfVisible<FPU_POLICY>(const SolidFace&, std::span<const CameraPoint>, std::span<const ScreenPoint>);
template void DrawFilledFaceIfVisible<FPU_POLICY>(const SolidFace&, int, std::span<const CameraPoint>,
                                                  std::span<const ScreenPoint>, std::span<const ScreenPoint>);
template void FillFace<FPU_POLICY>(const SolidFace&, fpu::Float32, fpu::Float32, std::span<const ScreenPoint>);
template void DrawSolid<FPU_POLICY>(Solid&);
template void DrawSolidWireframe<FPU_POLICY>(Solid&);

}  // namespace earthmoon::routines
