#pragma once
// The program's emblem in outline: a square cut along its diagonal into two
// pieces with a lens-shaped opening between them. The closing sequence
// builds its prisms on the pieces' outlines and fills their flat front
// view; the window's icon draws that view.
#include <array>
#include <cstdint>

namespace emblem {

inline constexpr int kEmblemCorners = 6;

struct OutlineCorner {
  int16_t x, y;
};

// A piece's outline in the x-y plane, clockwise seen from the front. It
// starts with the piece's three outer corners, whose triangle decides the
// visibility of both caps; `inside` lies within the outline.
struct PieceOutline {
  std::array<OutlineCorner, kEmblemCorners> corners;
  OutlineCorner inside;
};

// The square from (0, 0) to (88, -88) cut along its diagonal and opened
// into a lens between (16, -16) and (72, -72): the upper-right piece, which
// meets the other along the diagonal from each outer corner to the lens.
inline constexpr PieceOutline kPieceAOutline{{{{0, 0}, {88, 0}, {88, -88}, {72, -72}, {52, -36}, {16, -16}}}, {76, -12}};

// The half-turn about the square's centre (44, -44).
constexpr OutlineCorner HalfTurn(OutlineCorner c) {
  return OutlineCorner{static_cast<int16_t>(88 - c.x), static_cast<int16_t>(-88 - c.y)};
}

constexpr PieceOutline HalfTurned(const PieceOutline& outline) {
  PieceOutline turned{};
  for (int i = 0; i < kEmblemCorners; ++i) turned.corners[i] = HalfTurn(outline.corners[i]);
  turned.inside = HalfTurn(outline.inside);
  return turned;
}

inline constexpr PieceOutline kPieceBOutline = HalfTurned(kPieceAOutline);

// A closed polygon in screen pixels as fillpoly takes it: x, y of the six
// corners and of the first again.
using EmblemPolygon = std::array<int, 2 * (kEmblemCorners + 1)>;

// The front view of piece A, then of piece B, within (30, 30) - (121, 121).
const std::array<EmblemPolygon, 2>& EmblemOutline();

}  // namespace emblem
