/*
 * Maps screen coordinates to a byte offset and a bit, and spreads a colour's four bits over the
 * planes. A PlanarPage holds pointers into the adapter's memory rather than a copy, so writes take
 * effect there at once and the adapter must outlive it. The adapter's registers and latches play
 * no part, and the cost meter is not charged, so callers do that themselves.
 */
#pragma once
// Direct access to one page of the 640 x 350 planar screen: pixel and span
// writes straight into the adapter's four planes. Callers clip first.
#include <cstdint>
#include <cstring>

#include "platform/pc/adapter.h"

namespace graph {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;
inline constexpr int kBytesPerLine = 80;
// A screen takes 80 * 350 = 28000 bytes and fits in 32768; two such pages fill a 64 KiB plane
// exactly.
inline constexpr uint32_t kPageSize = 0x8000;
inline constexpr int kPageCount = 2;

class PlanarPage {
 public:
  PlanarPage(pc::Adapter& adapter, int page) : base_((page & 1) * kPageSize) {
    for (int p = 0; p < pc::kPlaneCount; ++p) planes_[p] = adapter.MutablePlaneData(p);
  }

  void Plot(int x, int y, int colour) {
    const uint32_t offset = Offset(x, y);
    const uint8_t mask = static_cast<uint8_t>(0x80 >> (x & 7));
    for (int p = 0; p < pc::kPlaneCount; ++p) {
      if ((colour >> p) & 1) planes_[p][offset] |= mask;
      else planes_[p][offset] &= static_cast<uint8_t>(~mask);
    }
  }

  int Colour(int x, int y) const {
    const uint32_t offset = Offset(x, y);
    const int shift = 7 - (x & 7);
    int colour = 0;
    for (int p = 0; p < pc::kPlaneCount; ++p) colour |= ((planes_[p][offset] >> shift) & 1) << p;
    return colour;
  }

  // Pixels x0 to x1 (inclusive) of row y.
  void FillSpan(int y, int x0, int x1, int colour) {
    if (x0 > x1) return;
    const uint32_t row = base_ + static_cast<uint32_t>(y) * kBytesPerLine;
    const int first = x0 >> 3, last = x1 >> 3;
    // The masks keep the pixels outside the span: x0 = 3 gives head 0x1F, and x1 = 10 gives tail
    // 0xE0.
    const uint8_t head = static_cast<uint8_t>(0xFF >> (x0 & 7));
    const uint8_t tail = static_cast<uint8_t>(0xFF << (7 - (x1 & 7)));
    for (int p = 0; p < pc::kPlaneCount; ++p) {
      uint8_t* line = planes_[p] + row;
      const uint8_t ink = ((colour >> p) & 1) ? 0xFF : 0x00;
      // A span within one byte needs both masks at once. It must also leave before the memset,
      // whose length would be -1.
      if (first == last) {
        const uint8_t mask = head & tail;
        line[first] = static_cast<uint8_t>((line[first] & ~mask) | (ink & mask));
        continue;
      }
      line[first] = static_cast<uint8_t>((line[first] & ~head) | (ink & head));
      std::memset(line + first + 1, ink, static_cast<size_t>(last - first - 1));
      line[last] = static_cast<uint8_t>((line[last] & ~tail) | (ink & tail));
    }
  }

  uint8_t* Plane(int plane) { return planes_[plane & 3]; }
  uint32_t Offset(int x, int y) const { return base_ + static_cast<uint32_t>(y) * kBytesPerLine + (x >> 3); }

 private:
  uint8_t* planes_[pc::kPlaneCount];
  uint32_t base_;
};

// The active page of the machine's adapter.
PlanarPage ActivePage();

}  // namespace graph
