#pragma once
// Transforming and drawing solids, over the arithmetic policy: the caches,
// the visibility tests, outlines and the erase-outline-fill of a face.
#include <array>

#include "earthmoon/engine/view_state.h"
#include "platform/fpu/policy.h"

namespace earthmoon::routines {

using Quad = std::array<ModelPoint, 4>;
using CameraQuad = std::array<CameraPoint, 4>;

// A screen coordinate as the drawing calls take it: truncated toward zero.
template <class P> int PixelOf(fpu::Float32 coordinate);

template <class P> void TransformSolid(Solid& solid);
template <class P> void TransformQuad(const Quad& quad, CameraQuad& camera);
template <class P> bool QuadFacesViewer(const CameraQuad& camera);

template <class P> void OutlineFace(const SolidFace& face, std::span<const ScreenPoint> screen);
template <class P> void DrawFaceOutline(const SolidFace& face, std::span<const ScreenPoint> screen);
template <class P>
void DrawFaceIfVisible(const SolidFace& face, std::span<const CameraPoint> camera, std::span<const ScreenPoint> screen);
template <class P>
void DrawFilledFaceIfVisible(const SolidFace& face, int face_number, std::span<const CameraPoint> camera,
                             std::span<const ScreenPoint> screen, std::span<const ScreenPoint> seeds);
template <class P>
void FillFace(const SolidFace& face, fpu::Float32 seed_x, fpu::Float32 seed_y, std::span<const ScreenPoint> screen);

template <class P> void DrawSolid(Solid& solid);
template <class P> void DrawSolidWireframe(Solid& solid);

}  // namespace earthmoon::routines
