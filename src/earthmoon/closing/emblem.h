#pragma once
// The closing sequence's emblem in flight: the two pieces of its outline as
// prisms, and the 36 poses of its flight.
#include <span>

#include "earthmoon/engine/engine.h"
#include "earthmoon/pose.h"
#include "emblem/emblem_outline.h"

namespace earthmoon {

inline constexpr int kEmblemThickness = 20;
inline constexpr int kEmblemVertices = 2 * emblem::kEmblemCorners;  // front cap at z 0, back cap at z -20
inline constexpr int kEmblemFaces = 2 + emblem::kEmblemCorners;     // two caps and the sides

// The upper-right piece and its half-turn twin, both within x 0 to 88,
// y 0 to -88.
Solid& EmblemPieceA();
Solid& EmblemPieceB();

// The side plane along the diagonal where the two pieces meet.
inline constexpr Quad EmblemOrderQuad{{{0, 0, 0}, {0, 0, -kEmblemThickness}, {88, -88, -kEmblemThickness}, {88, -88, 0}}};

std::span<const Pose> EmblemPoses();

}  // namespace earthmoon
