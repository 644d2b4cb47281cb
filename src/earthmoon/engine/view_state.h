#pragma once
// The 3D engine's state and model tables: points in model, camera and
// screen space, the one ViewState record, and flat-faced solids with the
// caches their transform fills.
#include <array>
#include <cstdint>
#include <span>

#include "platform/fpu/policy.h"

namespace earthmoon {

struct ModelPoint {
  int16_t x, y, z;
};

struct CameraPoint {
  fpu::Float32 x, y, z;
};

// Device pixels, converted to integers only for a drawing call.
struct ScreenPoint {
  fpu::Float32 x, y;
};

struct ViewState {
  fpu::Float64 a1, a2, a3;  // rotation angles, radians
  fpu::Float64 c1, s1, c2, s2, c3, s3;
  fpu::Float32 tx, ty, tz;  // translation after the rotation
  fpu::Float32 FocalScale = fpu::Float32Of(1200.0f);
  fpu::Float32 X, Y, Z;  // working point: model space in, camera space out
  fpu::Float32 sx, sy;   // projected point, device pixels after ToScreen
  fpu::Float32 cx;       // x of the drum's centre on the model X axis
  int16_t LineColour = 0;
  int16_t FillColour = 0;
  int16_t EraseColour = 0;
  uint8_t FillFaces = 0;
};

ViewState& View();

inline constexpr int kMaxFaceVertices = 10;

struct SolidFace {
  int16_t count;  // at least 3
  std::array<int16_t, kMaxFaceVertices> vertices;  // in drawing order around the face
  ModelPoint seed;  // inside the face; its projection seeds the fill
};

// A static model with its caches, which every transform overwrites.
struct Solid {
  std::span<const ModelPoint> vertices;
  std::span<const SolidFace> faces;
  std::span<CameraPoint> camera;  // one per vertex
  std::span<ScreenPoint> screen;  // one per vertex
  std::span<ScreenPoint> seeds;   // one per face
};

// Whether every face of a table names 3 to kMaxFaceVertices vertices of a
// model of `vertex_count` vertices.
constexpr bool FacesFit(std::span<const SolidFace> faces, int vertex_count) {
  for (const SolidFace& face : faces) {
    if (face.count < 3 || face.count > kMaxFaceVertices) return false;
    for (int i = 0; i < face.count; ++i) {
      if (face.vertices[i] < 0 || face.vertices[i] >= vertex_count) return false;
    }
  }
  return true;
}

// A solid's tables and caches together.
template <size_t VertexCount, size_t FaceCount>
struct SolidModel {
  const std::array<ModelPoint, VertexCount>& vertices;
  const std::array<SolidFace, FaceCount>& faces;
  std::array<CameraPoint, VertexCount> camera{};
  std::array<ScreenPoint, VertexCount> screen{};
  std::array<ScreenPoint, FaceCount> seeds{};

  Solid AsSolid() { return Solid{vertices, faces, camera, screen, seeds}; }
};

inline constexpr int kRingPoints = 36;

// The drum's two end circles: R1 at x = cx - d, R2 at x = cx + d.
struct DrumRing {
  std::array<CameraPoint, kRingPoints> camera;
  std::array<ScreenPoint, kRingPoints> screen;
};

struct DrumRings {
  DrumRing R1, R2;
};

DrumRings& Rings();

}  // namespace earthmoon
