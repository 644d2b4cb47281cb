#include "earthmoon/closing/emblem.h"

#include <array>

namespace earthmoon {

namespace {
using emblem::kEmblemCorners;
using emblem::OutlineCorner;
using emblem::PieceOutline;
using fpu::Float32Of;

using Vertices = std::array<ModelPoint, kEmblemVertices>;
using Faces = std::array<SolidFace, kEmblemFaces>;

constexpr int16_t kBackZ = -kEmblemThickness;
constexpr int16_t kMiddleZ = -kEmblemThickness / 2;

// Corner i at z 0 is vertex i, at z -20 vertex i + 6.
constexpr Vertices PrismVertices(const PieceOutline& outline) {
  Vertices vertices{};
  for (int i = 0; i < kEmblemCorners; ++i) {
    const OutlineCorner c = outline.corners[i];
    vertices[i] = ModelPoint{c.x, c.y, 0};
    vertices[i + kEmblemCorners] = ModelPoint{c.x, c.y, kBackZ};
  }
  return vertices;
}

// Every face runs counter-clockwise seen from outside the prism.
constexpr Faces PrismFaces(const PieceOutline& outline) {
  Faces faces{};
  SolidFace& front = faces[0];
  SolidFace& back = faces[1];
  front = SolidFace{kEmblemCorners, {}, ModelPoint{outline.inside.x, outline.inside.y, 0}};
  back = SolidFace{kEmblemCorners, {}, ModelPoint{outline.inside.x, outline.inside.y, kBackZ}};
  for (int i = 0; i < kEmblemCorners; ++i) {
    front.vertices[i] = static_cast<int16_t>((2 - i + kEmblemCorners) % kEmblemCorners);
    back.vertices[i] = static_cast<int16_t>(i + kEmblemCorners);
  }
  for (int i = 0; i < kEmblemCorners; ++i) {
    const int next = (i + 1) % kEmblemCorners;
    const OutlineCorner a = outline.corners[i], b = outline.corners[next];
    faces[2 + i] = SolidFace{4,
                             {static_cast<int16_t>(i), static_cast<int16_t>(next),
                              static_cast<int16_t>(next + kEmblemCorners), static_cast<int16_t>(i + kEmblemCorners)},
                             ModelPoint{static_cast<int16_t>((a.x + b.x) / 2), static_cast<int16_t>((a.y + b.y) / 2), kMiddleZ}};
  }
  return faces;
}

constexpr Vertices kPieceAVertices = PrismVertices(emblem::kPieceAOutline);
constexpr Vertices kPieceBVertices = PrismVertices(emblem::kPieceBOutline);
constexpr Faces kPieceAFaces = PrismFaces(emblem::kPieceAOutline);
constexpr Faces kPieceBFaces = PrismFaces(emblem::kPieceBOutline);
static_assert(FacesFit(kPieceAFaces, kEmblemVertices) && FacesFit(kPieceBFaces, kEmblemVertices));

consteval Pose MakePose(float a1, float a2, float a3, float tx, float ty, float tz) {
  return Pose{Float32Of(a1), Float32Of(a2), Float32Of(a3), Float32Of(tx), Float32Of(ty), Float32Of(tz)};
}

constexpr std::array<Pose, 36> kEmblemPoses{{
    MakePose(0.0f, 0.0f, 0.0f, 20, 27, -100),     MakePose(0.0f, 0.0f, 0.0f, 30, 33, -120),
    MakePose(0.0f, 0.0f, 0.0f, 50, 39, -140),     MakePose(0.2f, 0.0f, 0.1f, 60, 42, -160),
    MakePose(0.4f, -0.3f, 0.2f, 65, 42, -190),    MakePose(0.6f, -0.2f, 0.3f, 60, 48, -220),
    MakePose(0.9f, -0.2f, 0.3f, 55, 52, -246),    MakePose(1.2f, -0.2f, 0.4f, 40, 52, -281),
    MakePose(1.5f, 0.1f, 0.4f, 25, 52, -306),     MakePose(1.4f, 0.5f, 0.4f, 11, 52, -306),
    MakePose(1.6f, 0.5f, 0.4f, 6, 57, -306),      MakePose(2.3f, 0.5f, 0.3f, 6, 57, -316),
    MakePose(2.6f, 0.3f, 0.3f, 16, 62, -321),     MakePose(2.6f, 0.3f, 0.3f, 16, 62, -376),
    MakePose(3.1f, 0.1f, 0.1f, 16, 72, -429),     MakePose(3.1f, 0.1f, 0.1f, 26, 112, -479),
    MakePose(3.1f, 0.1f, 0.1f, 26, 152, -529),    MakePose(3.1f, 0.1f, 0.1f, 26, 152, -620),
    MakePose(3.1f, 0.1f, 0.1f, 26, 152, -740),    MakePose(3.3f, 0.1f, 0.1f, 26, 152, -969),
    MakePose(3.6f, 0.1f, -0.1f, 26, 152, -1069),  MakePose(4.0f, 0.1f, -0.1f, 26, 152, -1069),
    MakePose(4.9f, 0.1f, -0.1f, 26, 152, -969),   MakePose(5.0f, 0.1f, -0.1f, 26, 152, -969),
    MakePose(5.2f, 0.0f, -0.1f, 26, 192, -919),   MakePose(5.4f, 0.0f, -0.1f, 26, 202, -919),
    MakePose(5.5f, 0.0f, -0.2f, 36, 202, -869),   MakePose(5.8f, 0.0f, -0.2f, 46, 202, -869),
    MakePose(6.1f, 0.0f, -0.2f, 56, 202, -819),   MakePose(6.1f, 0.0f, -0.2f, 66, 212, -819),
    MakePose(6.1f, 0.0f, -0.2f, 76, 212, -849),   MakePose(6.1f, 0.0f, -0.2f, 86, 202, -829),
    MakePose(6.1f, 0.0f, -0.2f, 96, 202, -820),   MakePose(6.1f, 0.0f, -0.2f, 126, 200, -800),
    MakePose(6.1f, 0.0f, -0.2f, 156, 190, -859),  MakePose(6.5f, 0.0f, -0.2f, 256, 180, -859),
}};

}  // namespace

Solid& EmblemPieceA() {
  static SolidModel<kEmblemVertices, kEmblemFaces> model{kPieceAVertices, kPieceAFaces};
  static Solid solid = model.AsSolid();
  return solid;
}

Solid& EmblemPieceB() {
  static SolidModel<kEmblemVertices, kEmblemFaces> model{kPieceBVertices, kPieceBFaces};
  static Solid solid = model.AsSolid();
  return solid;
}

std::span<const Pose> EmblemPoses() { return kEmblemPoses; }

}  // namespace earthmoon
