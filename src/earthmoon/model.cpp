/*
 * Holds two hulls as compile-time tables, one written out and the other derived from it. The
 * second takes its vertices and seeds from the first with z negated, and its face lists from
 * kHullBLists, which run backwards because mirroring reverses the sense of rotation. Static
 * assertions compare the lists during compilation. HullA and HullB wrap the tables in Solids built
 * on first use.
 */
#include "earthmoon/model.h"

#include <array>

namespace earthmoon {

namespace {
using Vertices = std::array<ModelPoint, kHullVertices>;
using Faces = std::array<SolidFace, kHullFaces>;

// Faces refer to these points by position, so reordering them breaks the lists of both hulls. The
// z values lie from -102 to -68, which puts the mirrored hull at 68 to 102 and leaves a gap
// between the two.
constexpr Vertices kHullAVertices{{
    {-136, 61, -93}, {-136, 61, -78}, {-136, 36, -68}, {-136, -13, -68}, {-136, -57, -78},
    {-136, -57, -93}, {-136, 7, -102}, {-136, 7, -93}, {-136, 11, -93}, {-136, 11, -102},
    {108, 50, -93}, {108, 50, -78}, {184, 11, -93}, {184, 11, -78}, {184, 7, -93},
    {184, 7, -78}, {108, -36, -93}, {108, -36, -78}, {108, 36, -68}, {108, -13, -68},
}};

// Count, vertex list, seed point. Shorter lists are padded with 0, which is also a real vertex
// number, so the count alone tells where a list ends.
constexpr Faces kHullAFaces{{
    {3, {12, 8, 9}, {24, 11, -95}},
    {4, {12, 14, 7, 8}, {24, 9, -93}},
    {3, {14, 6, 7}, {24, 7, -95}},
    {4, {10, 12, 9, 0}, {-14, 30, -97}},
    {4, {14, 16, 5, 6}, {-14, -14, -97}},
    {4, {1, 11, 10, 0}, {-14, 55, -85}},
    {4, {11, 13, 12, 10}, {146, 30, -85}},
    {4, {2, 18, 11, 1}, {0, 48, -73}},
    {4, {19, 15, 13, 18}, {145, 9, -73}},
    {4, {2, 3, 19, 18}, {0, 11, -68}},
    {4, {14, 15, 17, 16}, {146, -17, -85}},
    {4, {13, 15, 14, 12}, {184, 9, -85}},
    {10, {5, 4, 3, 2, 1, 0, 9, 8, 7, 6}, {-136, 0, -85}},
    {4, {16, 17, 4, 5}, {-14, -46, -85}},
    {4, {4, 17, 19, 3}, {0, -35, -73}},
    {3, {13, 11, 18}, {146, 27, -75}},
    {3, {15, 19, 17}, {146, -8, -75}},
}};

// The mirror hull's lists run the other way round; their starting points
// matter, since the first three vertices decide visibility.
constexpr std::array<std::array<int16_t, kMaxFaceVertices>, kHullFaces> kHullBLists{{
    {9, 8, 12},
    {8, 7, 14, 12},
    {7, 6, 14},
    {0, 9, 12, 10},
    {6, 5, 16, 14},
    {0, 10, 11, 1},
    {10, 12, 13, 11},
    {1, 11, 18, 2},
    {18, 13, 15, 19},
    {18, 19, 3, 2},
    {16, 17, 15, 14},
    {12, 14, 15, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
    {5, 4, 17, 16},
    {3, 19, 17, 4},
    {18, 11, 13},
    {17, 19, 15},
}};

constexpr ModelPoint Mirrored(ModelPoint p) { return ModelPoint{p.x, p.y, static_cast<int16_t>(-p.z)}; }

constexpr Vertices MirroredVertices() {
  Vertices mirrored{};
  for (int i = 0; i < kHullVertices; ++i) mirrored[i] = Mirrored(kHullAVertices[i]);
  return mirrored;
}

constexpr Faces MirroredFaces() {
  Faces faces{};
  for (int f = 0; f < kHullFaces; ++f) {
    faces[f] = SolidFace{kHullAFaces[f].count, kHullBLists[f], Mirrored(kHullAFaces[f].seed)};
  }
  return faces;
}

// Whether `b` runs through the vertices of `a` in reverse order.
constexpr bool ReversedList(const SolidFace& a, const SolidFace& b) {
  // Tries each vertex of a as the partner of b's first one, then walks a backwards. For face 0,
  // {12, 8, 9} against {9, 8, 12} matches at start 2; adding a.count keeps the index from going
  // negative.
  for (int start = 0; start < a.count; ++start) {
    bool all = true;
    for (int i = 0; i < a.count; ++i) all = all && b.vertices[i] == a.vertices[(start - i + a.count) % a.count];
    if (all) return true;
  }
  return false;
}

constexpr bool AllReversed(const Faces& a, const Faces& b) {
  for (int f = 0; f < kHullFaces; ++f) {
    if (!ReversedList(a[f], b[f])) return false;
  }
  return true;
}

constexpr Vertices kHullBVertices = MirroredVertices();
constexpr Faces kHullBFaces = MirroredFaces();

static_assert(FacesFit(kHullAFaces, kHullVertices) && FacesFit(kHullBFaces, kHullVertices));
// Any starting point passes here, so the choice of the first three vertices is not checked. In
// face 12 the mirrored list starts at 0 because 6, 7, 8 lie in the notch, where the outline turns
// the opposite way.
static_assert(AllReversed(kHullAFaces, kHullBFaces));
}  // namespace

Solid& HullA() {
  static SolidModel<kHullVertices, kHullFaces> model{kHullAVertices, kHullAFaces};
  static Solid solid = model.AsSolid();
  return solid;
}

Solid& HullB() {
  static SolidModel<kHullVertices, kHullFaces> model{kHullBVertices, kHullBFaces};
  static Solid solid = model.AsSolid();
  return solid;
}

}  // namespace earthmoon
