#include "platform/graph/line_raster.h"

#include <algorithm>
#include <cstdlib>

namespace graph {
namespace {

// The steps of a Bresenham line along its major axis: step i draws pixel i,
// then the error (starting at major / 2) loses `minor` and, when it goes
// negative, gains `major` while the minor coordinate advances. After i steps
// the minor coordinate has advanced k(i) = ceil((i * minor - major / 2) / major)
// times and the error is major / 2 - i * minor + k(i) * major. Everything is
// unsigned 64-bit: axis lengths below 2^32 keep every product in range.
class MinorAdvances {
 public:
  MinorAdvances(uint64_t major, uint64_t minor) : major_(major), minor_(minor), start_error_(major / 2) {}

  uint64_t After(uint64_t steps) const {
    return major_ == 0 ? 0 : (steps * minor_ + major_ - 1 - start_error_) / major_;
  }
  int64_t ErrorAfter(uint64_t steps) const {
    return static_cast<int64_t>(start_error_ - steps * minor_ + After(steps) * major_);
  }
  // The first step with at least k advances, past the last step if none.
  int64_t FirstStepWith(int64_t k) const {
    if (k <= 0) return 0;
    if (minor_ == 0 || k > static_cast<int64_t>(minor_)) return static_cast<int64_t>(major_) + 1;
    return static_cast<int64_t>(((k - 1) * major_ + start_error_) / minor_) + 1;
  }
  // The last step with at most k advances, -1 if none.
  int64_t LastStepWith(int64_t k) const {
    if (k < 0) return -1;
    if (minor_ == 0 || k >= static_cast<int64_t>(minor_)) return static_cast<int64_t>(major_);
    return static_cast<int64_t>((k * major_ + start_error_) / minor_);
  }

 private:
  uint64_t major_, minor_, start_error_;
};

struct Interval {
  int64_t first, last;
};

// How far a coordinate starting at `start` and moving by `sign` may move
// and stay within [low, high].
Interval MovesWithin(int64_t start, int sign, int low, int high) {
  return sign > 0 ? Interval{low - start, high - start} : Interval{start - high, start - low};
}

// Writes the pixels of `bits` in one byte of every plane in the ink's colour.
// The planes and inks live in named members so that the byte stores, which
// may alias anything, do not force them to be reloaded.
class PlaneWriter {
 public:
  PlaneWriter(PlanarPage& page, int colour)
      : plane0_(page.Plane(0)), plane1_(page.Plane(1)), plane2_(page.Plane(2)), plane3_(page.Plane(3)),
        ink0_(Ink(colour, 0)), ink1_(Ink(colour, 1)), ink2_(Ink(colour, 2)), ink3_(Ink(colour, 3)) {}

  void Write(uint32_t offset, uint8_t bits) const {
    const uint8_t p0 = plane0_[offset], p1 = plane1_[offset], p2 = plane2_[offset], p3 = plane3_[offset];
    plane0_[offset] = static_cast<uint8_t>(p0 ^ ((p0 ^ ink0_) & bits));
    plane1_[offset] = static_cast<uint8_t>(p1 ^ ((p1 ^ ink1_) & bits));
    plane2_[offset] = static_cast<uint8_t>(p2 ^ ((p2 ^ ink2_) & bits));
    plane3_[offset] = static_cast<uint8_t>(p3 ^ ((p3 ^ ink3_) & bits));
  }

 private:
  static uint8_t Ink(int colour, int plane) { return ((colour >> plane) & 1) ? 0xFF : 0x00; }

  uint8_t* const plane0_;
  uint8_t* const plane1_;
  uint8_t* const plane2_;
  uint8_t* const plane3_;
  const uint8_t ink0_, ink1_, ink2_, ink3_;
};

uint16_t RotateLeft(uint16_t value, int count) {
  count &= 15;
  return count == 0 ? value : static_cast<uint16_t>((value << count) | (value >> (16 - count)));
}

}  // namespace

template <class M>
void RasterLine(M meter, PlanarPage& page, const ClipRect& clip, int x0, int y0, int x1, int y1, int colour,
                uint16_t pattern) {
  const int64_t dx = std::abs(int64_t{x1} - x0), dy = std::abs(int64_t{y1} - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool x_major = dx > dy;
  const int64_t major = x_major ? dx : dy, minor = x_major ? dy : dx;
  const MinorAdvances advances(static_cast<uint64_t>(major), static_cast<uint64_t>(minor));

  // The visible steps, found once: each axis keeps a contiguous run of them.
  const Interval along_x = MovesWithin(x0, sx, clip.left, clip.right);
  const Interval along_y = MovesWithin(y0, sy, clip.top, clip.bottom);
  const Interval& along_major = x_major ? along_x : along_y;
  const Interval& along_minor = x_major ? along_y : along_x;
  const int64_t first = std::max({int64_t{0}, along_major.first, advances.FirstStepWith(along_minor.first)});
  const int64_t last = std::min({major, along_major.last, advances.LastStepWith(along_minor.last)});
  meter.Charge(pc::Work::kLineSetup);
  if (first > last) return;
  meter.Charge(pc::Work::kLineStep, last - first + 1);

  const int64_t moved = static_cast<int64_t>(advances.After(static_cast<uint64_t>(first)));
  int x = static_cast<int>(x0 + sx * (x_major ? first : moved));
  int y = static_cast<int>(y0 + sy * (x_major ? moved : first));
  int64_t error = advances.ErrorAfter(static_cast<uint64_t>(first));
  // One step moves x by a column or the row offset by a line.
  const int major_dx = x_major ? sx : 0, minor_dx = x_major ? 0 : sx;
  const int row_step = sy * kBytesPerLine;
  const int major_drow = x_major ? 0 : row_step, minor_drow = x_major ? row_step : 0;
  int row = static_cast<int>(page.Offset(0, y));

  // First the bytes and their pixels, then the planes: each loop keeps its
  // few values in registers. The clip bounds the visible steps to a screen
  // width, so the bytes fit.
  struct Run {
    uint16_t offset;
    uint8_t bits;
  };
  Run runs[kScreenWidth];
  int run_count = 0;
  uint16_t bits_ahead = RotateLeft(pattern, static_cast<int>(first));
  uint32_t pending_offset = 0;
  uint8_t pending_bits = 0;
  for (int64_t i = first; i <= last; ++i) {
    if (bits_ahead & 0x8000) {
      const uint32_t offset = static_cast<uint32_t>(row + (x >> 3));
      if (offset != pending_offset && pending_bits) {
        runs[run_count++] = Run{static_cast<uint16_t>(pending_offset), pending_bits};
        pending_bits = 0;
      }
      pending_offset = offset;
      pending_bits |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
    bits_ahead = static_cast<uint16_t>((bits_ahead << 1) | (bits_ahead >> 15));
    error -= minor;
    if (error < 0) {
      error += major;
      x += minor_dx;
      row += minor_drow;
    }
    x += major_dx;
    row += major_drow;
  }
  if (pending_bits) runs[run_count++] = Run{static_cast<uint16_t>(pending_offset), pending_bits};
  const PlaneWriter writer(page, colour);
  for (int r = 0; r < run_count; ++r) writer.Write(runs[r].offset, runs[r].bits);
}

template void RasterLine(pc::Meter, PlanarPage&, const ClipRect&, int, int, int, int, int, uint16_t);
template void RasterLine(pc::NoMeter, PlanarPage&, const ClipRect&, int, int, int, int, int, uint16_t);

}  // namespace graph
