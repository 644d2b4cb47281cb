#pragma once
// The closing sequence's emblem: a square cut along its diagonal into two
// prisms with a lens-shaped opening between them, the 36 poses of its
// flight, and its flat front view for the closing screen.
#include <array>
#include <span>

#include "earthmoon/engine/engine.h"
#include "earthmoon/pose.h"

namespace earthmoon {

inline constexpr int kEmblemCorners = 6;
inline constexpr int kEmblemThickness = 20;
inline constexpr int kEmblemVertices = 2 * kEmblemCorners;  // front cap at z 0, back cap at z -20
inline constexpr int kEmblemFaces = 2 + kEmblemCorners;     // two caps and the sides

// The upper-right piece and its half-turn twin, both within x 0 to 88,
// y 0 to -88.
Solid& EmblemPieceA();
Solid& EmblemPieceB();

// The side plane along the diagonal where the two pieces meet.
inline constexpr Quad EmblemOrderQuad{{{0, 0, 0}, {0, 0, -kEmblemThickness}, {88, -88, -kEmblemThickness}, {88, -88, 0}}};

std::span<const Pose> EmblemPoses();

// A closed polygon in screen pixels as fillpoly takes it: x, y of the six
// corners and of the first again.
using EmblemPolygon = std::array<int, 2 * (kEmblemCorners + 1)>;

// The front view of piece A, then of piece B, within (30, 30) - (121, 121).
const std::array<EmblemPolygon, 2>& EmblemOutline();

}  // namespace earthmoon
