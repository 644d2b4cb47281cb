#include "emblem/emblem_outline.h"

namespace emblem {

namespace {
// The front view on the closing screen: one pixel per unit across and
// three pixels for four units down, so that the square looks square on the
// 640 x 350 screen, as it did in flight.
constexpr int kOutlineLeft = 32;
constexpr int kOutlineTop = 37;

constexpr EmblemPolygon FlatOutline(const PieceOutline& outline) {
  EmblemPolygon polygon{};
  for (int i = 0; i <= kEmblemCorners; ++i) {
    const OutlineCorner c = outline.corners[i % kEmblemCorners];
    polygon[2 * i] = kOutlineLeft + c.x;
    polygon[2 * i + 1] = kOutlineTop - c.y * 3 / 4;
  }
  return polygon;
}

constexpr std::array<EmblemPolygon, 2> kEmblemOutline{FlatOutline(kPieceAOutline), FlatOutline(kPieceBOutline)};

constexpr bool WithinFlatSquare(const EmblemPolygon& polygon) {
  for (int v : polygon) {
    if (v < 30 || v > 121) return false;
  }
  return true;
}
static_assert(WithinFlatSquare(kEmblemOutline[0]) && WithinFlatSquare(kEmblemOutline[1]));
}  // namespace

const std::array<EmblemPolygon, 2>& EmblemOutline() { return kEmblemOutline; }

}  // namespace emblem
