#pragma once
// The Earth-Moon model: two mirror-image hulls and the drum between them,
// and the plane that decides which hull is the farther one.
#include "earthmoon/engine/engine.h"

namespace earthmoon {

inline constexpr int kHullVertices = 20;
inline constexpr int kHullFaces = 17;

Solid& HullA();
Solid& HullB();

// The inner side plane of HullA.
inline constexpr Quad OrderQuad{{{-136, 61, -68}, {-136, -61, -68}, {136, -61, -68}, {136, 61, -68}}};

// The drum on the model X axis: centre x -121, radius 66, half-length 30.
inline constexpr fpu::Float32 kDrumCentreX = fpu::Float32Of(-121.0f);
inline constexpr fpu::Float32 kDrumRadius = fpu::Float32Of(66.0f);
inline constexpr fpu::Float32 kDrumHalfLength = fpu::Float32Of(30.0f);

}  // namespace earthmoon
