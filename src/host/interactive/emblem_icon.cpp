#include "host/interactive/emblem_icon.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "emblem/emblem_outline.h"
#include "platform/pc/display.h"

namespace host {

namespace {
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kYellow = 0xFFFF55;
constexpr int kSubsamples = 4;          // per pixel and axis
constexpr double kEdgeHalfWidth = 0.6;  // icon pixels
constexpr double kPixelWidth = pc::kMonitorPixelAspect.width, kPixelHeight = pc::kMonitorPixelAspect.height;

struct Point {
  double x, y;
};
using Outline = std::array<Point, emblem::kEmblemCorners + 1>;

// The emblem's outlines in icon pixels, centred, at the monitor's shape.
std::array<Outline, 2> IconOutlines(int size) {
  const auto& polygons = emblem::EmblemOutline();
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& polygon : polygons) {
    for (size_t i = 0; i < polygon.size(); i += 2) {
      left = std::min<double>(left, polygon[i]);
      right = std::max<double>(right, polygon[i]);
      top = std::min<double>(top, polygon[i + 1]);
      bottom = std::max<double>(bottom, polygon[i + 1]);
    }
  }
  const double width = (right - left) * kPixelWidth, height = (bottom - top) * kPixelHeight;
  const double scale = (size - 2 * kEdgeHalfWidth) / std::max(width, height);
  const double x0 = (size - width * scale) / 2, y0 = (size - height * scale) / 2;
  std::array<Outline, 2> outlines{};
  for (size_t p = 0; p < polygons.size(); ++p) {
    for (size_t i = 0; i < outlines[p].size(); ++i) {
      outlines[p][i] = Point{x0 + (polygons[p][2 * i] - left) * kPixelWidth * scale,
                             y0 + (polygons[p][2 * i + 1] - top) * kPixelHeight * scale};
    }
  }
  return outlines;
}

bool Inside(const Outline& outline, Point p) {
  bool inside = false;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Point a = outline[i], b = outline[i + 1];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

double DistanceToEdges(const Outline& outline, Point p) {
  double nearest = 1e9;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Point a = outline[i], b = outline[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    nearest = std::min(nearest, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
  }
  return nearest;
}

// The colour at a point, or none outside the emblem.
std::optional<uint32_t> ColourAt(const std::array<Outline, 2>& outlines, Point p) {
  for (const Outline& outline : outlines) {
    if (DistanceToEdges(outline, p) < kEdgeHalfWidth) return kYellow;
  }
  for (const Outline& outline : outlines) {
    if (Inside(outline, p)) return kBlack;
  }
  // Between the pieces lies the lens; their first corners are opposite corners of the square.
  const Point a = outlines[0][0], b = outlines[1][0];
  const bool within =
      p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y);
  if (within) return kWhite;
  return std::nullopt;
}

uint32_t Channel(uint32_t colour, int shift) { return (colour >> shift) & 0xFF; }
}  // namespace

std::vector<uint32_t> EmblemIcon(int size) {
  const std::array<Outline, 2> outlines = IconOutlines(size);
  std::vector<uint32_t> pixels(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      uint32_t red = 0, green = 0, blue = 0, covered = 0;
      for (int sy = 0; sy < kSubsamples; ++sy) {
        for (int sx = 0; sx < kSubsamples; ++sx) {
          const Point p{x + (sx + 0.5) / kSubsamples, y + (sy + 0.5) / kSubsamples};
          const std::optional<uint32_t> colour = ColourAt(outlines, p);
          if (!colour) continue;
          red += Channel(*colour, 16);
          green += Channel(*colour, 8);
          blue += Channel(*colour, 0);
          ++covered;
        }
      }
      if (covered == 0) continue;
      const uint32_t alpha = covered * 255 / (kSubsamples * kSubsamples);
      pixels[static_cast<size_t>(y) * size + x] =
          alpha << 24 | (red / covered) << 16 | (green / covered) << 8 | (blue / covered);
    }
  }
  return pixels;
}

}  // namespace host
