// The emblem's pieces as solids: closed prisms 20 units thick on either side
// of the diagonal, every face running counter-clockwise seen from outside
// (so that a visibility test would keep exactly the faces turned to the
// viewer), with its first three corners deciding as the whole face would,
// and its seed inside it.
#include "earthmoon/closing/emblem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>

namespace {

using earthmoon::ModelPoint;
using earthmoon::Solid;
using earthmoon::SolidFace;

struct Vector {
  long x, y, z;
};

Vector Minus(ModelPoint a, ModelPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector Cross(Vector a, Vector b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
long Dot(Vector a, Vector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

ModelPoint Corner(const Solid& solid, const SolidFace& face, int i) { return solid.vertices[face.vertices[i % face.count]]; }

// The face's area vector (Newell): its direction is the face's normal by
// the right-hand rule, whatever the shape of the polygon.
Vector AreaVector(const Solid& solid, const SolidFace& face) {
  Vector sum{0, 0, 0};
  for (int i = 0; i < face.count; ++i) {
    const ModelPoint a = Corner(solid, face, i), b = Corner(solid, face, i + 1);
    sum.x += static_cast<long>(a.y - b.y) * (a.z + b.z);
    sum.y += static_cast<long>(a.z - b.z) * (a.x + b.x);
    sum.z += static_cast<long>(a.x - b.x) * (a.y + b.y);
  }
  return sum;
}

// Whether `p` lies in the face's plane and strictly inside the face, seen
// along the axis its normal is longest on.
bool InsideFace(const Solid& solid, const SolidFace& face, ModelPoint p) {
  const Vector n = AreaVector(solid, face);
  if (Dot(n, Minus(p, Corner(solid, face, 0))) != 0) return false;
  const long nx = std::labs(n.x), ny = std::labs(n.y), nz = std::labs(n.z);
  const auto flat = [&](ModelPoint q) {
    if (nx >= ny && nx >= nz) return std::pair<double, double>{q.y, q.z};
    if (ny >= nz) return std::pair<double, double>{q.z, q.x};
    return std::pair<double, double>{q.x, q.y};
  };
  const auto [px, py] = flat(p);
  bool inside = false;
  for (int i = 0; i < face.count; ++i) {
    const auto [ax, ay] = flat(Corner(solid, face, i));
    const auto [bx, by] = flat(Corner(solid, face, i + 1));
    if ((ay > py) != (by > py) && px < ax + (py - ay) * (bx - ax) / (by - ay)) inside = !inside;
  }
  return inside;
}

class EmblemPiece : public ::testing::TestWithParam<int> {
 protected:
  const Solid& Piece() const { return GetParam() == 0 ? earthmoon::EmblemPieceA() : earthmoon::EmblemPieceB(); }
};

TEST_P(EmblemPiece, IsAPrismOfSixCornersTwentyUnitsThickOnItsSideOfTheDiagonal) {
  const Solid& piece = Piece();
  ASSERT_EQ(piece.vertices.size(), 12u);
  ASSERT_EQ(piece.faces.size(), 8u);
  for (size_t i = 0; i < 6; ++i) {
    const ModelPoint front = piece.vertices[i], back = piece.vertices[i + 6];
    EXPECT_TRUE(front.x == back.x && front.y == back.y && front.z == 0 && back.z == -20) << i;
    EXPECT_TRUE(front.x >= 0 && front.x <= 88 && front.y <= 0 && front.y >= -88) << i;
    // A above the diagonal from (0, 0) to (88, -88), B below it.
    EXPECT_TRUE(GetParam() == 0 ? front.x + front.y >= 0 : front.x + front.y <= 0) << i;
  }
  // The two meet on the plane of the order quad: its corners are corners of both.
  for (const ModelPoint& q : earthmoon::EmblemOrderQuad) {
    int found = 0;
    for (const ModelPoint& v : piece.vertices) found += v.x == q.x && v.y == q.y && v.z == q.z;
    EXPECT_EQ(found, 1) << q.x << "," << q.y << "," << q.z;
  }
}

TEST_P(EmblemPiece, IsClosedWithEveryFaceCounterClockwiseFromOutside) {
  const Solid& piece = Piece();
  std::map<std::pair<int, int>, int> edges;
  for (const SolidFace& face : piece.faces)
    for (int i = 0; i < face.count; ++i) ++edges[{face.vertices[i], face.vertices[(i + 1) % face.count]}];
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << edge.first << "->" << edge.second;
    EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "the neighbour runs " << edge.first << "-" << edge.second << " back";
  }
  // Consistent and closed, so one outward face makes them all outward: the
  // front cap at z 0 faces +z.
  const SolidFace& front = piece.faces[0];
  for (int i = 0; i < front.count; ++i) ASSERT_EQ(Corner(piece, front, i).z, 0);
  EXPECT_GT(AreaVector(piece, front).z, 0);
}

TEST_P(EmblemPiece, FacesAreDecidedByTheirFirstThreeCornersAndHoldTheirSeeds) {
  const Solid& piece = Piece();
  for (size_t f = 0; f < piece.faces.size(); ++f) {
    const SolidFace& face = piece.faces[f];
    const ModelPoint p1 = Corner(piece, face, 0), p2 = Corner(piece, face, 1), p3 = Corner(piece, face, 2);
    EXPECT_GT(Dot(Cross(Minus(p2, p1), Minus(p3, p1)), AreaVector(piece, face)), 0) << "face " << f;
    EXPECT_TRUE(InsideFace(piece, face, face.seed)) << "face " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, EmblemPiece, ::testing::Values(0, 1),
                         [](const auto& info) { return std::string(info.param == 0 ? "A" : "B"); });

}  // namespace
