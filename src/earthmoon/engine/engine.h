#pragma once
// The 3D engine as the demonstrations call it. Each operation runs on the
// coprocessor or under the emulator, through its floating-point site.
#include "earthmoon/engine/solid_routines.h"
#include "earthmoon/engine/view_state.h"

namespace earthmoon {

using routines::CameraQuad;
using routines::Quad;

// c1 ... s3 of ViewState from its angles; once per frame after they change.
void SetRotation();
void TransformSolid(Solid& solid);
void TransformQuad(const Quad& quad, CameraQuad& camera);
// Whether the plane of Q[0], Q[1], Q[2] faces the viewer (T < -100).
bool QuadFacesViewer(const CameraQuad& camera);
// Faces in table order: filled when FillFaces is 1, else outlined when they
// face the viewer.
void DrawSolid(Solid& solid);
// Every face outlined, back faces too.
void DrawSolidWireframe(Solid& solid);
// The drum of radius r and half-length d around (cx, 0, 0).
void DrawDrum(fpu::Float32 r, fpu::Float32 d);

}  // namespace earthmoon
