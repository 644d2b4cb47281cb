/*
 * Gives the policy-templated routines plain, non-template entry points: each function passes its
 * arguments to the site bound to the routine of the same name. SetRotation must run before the
 * transforms, which read the sines and cosines it leaves in View().
 */
#include "earthmoon/engine/engine.h"

#include "earthmoon/engine/drum_routines.h"
#include "earthmoon/engine/projection.h"
#include "platform/fpu/site.h"

namespace earthmoon {

namespace {
FPU_SITE(SetRotationSite, routines::SetRotation, void());
FPU_SITE(TransformSolidSite, routines::TransformSolid, void(Solid&));
FPU_SITE(TransformQuadSite, routines::TransformQuad, void(const Quad&, CameraQuad&));
FPU_SITE(QuadFacesViewerSite, routines::QuadFacesViewer, bool(const CameraQuad&));
FPU_SITE(DrawSolidSite, routines::DrawSolid, void(Solid&));
FPU_SITE(DrawSolidWireframeSite, routines::DrawSolidWireframe, void(Solid&));
FPU_SITE(DrawDrumSite, routines::DrawDrum, void(fpu::Float32, fpu::Float32));
}  // namespace

void SetRotation() { SetRotationSite(); }
void TransformSolid(Solid& solid) { TransformSolidSite(solid); }
void TransformQuad(const Quad& quad, CameraQuad& camera) { TransformQuadSite(quad, camera); }
bool QuadFacesViewer(const CameraQuad& camera) { return QuadFacesViewerSite(camera); }
void DrawSolid(Solid& solid) { DrawSolidSite(solid); }
void DrawSolidWireframe(Solid& solid) { DrawSolidWireframeSite(solid); }
// The drum's centre is no argument: the routine reads it from View().cx, which the caller sets
// first.
void DrawDrum(fpu::Float32 r, fpu::Float32 d) { DrawDrumSite(r, d); }

}  // namespace earthmoon
