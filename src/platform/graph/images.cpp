// Images: a header of width - 1 and height - 1 (16-bit little-endian), then
// for every row the four planes' bytes, pixel 0 in bit 7 of the first byte.
#include <algorithm>
#include <cstring>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"

namespace graph {

namespace {
constexpr unsigned kHeaderSize = 4;

// Rounds up so that a partial last byte still has room: a width of 9 gives (9 + 7) / 8 = 2 bytes.
unsigned BytesPerPlaneRow(int width) { return static_cast<unsigned>((width + 7) / 8); }

void StoreWord(uint8_t* out, unsigned value) {
  out[0] = static_cast<uint8_t>(value);
  out[1] = static_cast<uint8_t>(value >> 8);
}

unsigned LoadWord(const uint8_t* in) { return in[0] | (in[1] << 8); }

// The bytes of all planes that the driver moves for an image whose top-left
// pixel is at (x, y): the rows and the bytes of the columns within `area`.
int64_t MovedImageBytes(int x, int y, int width, int height, const ClipRect& area) {
  // Columns count from the image's own left edge. With x = -10 and area.left = 0 the first visible
  // column is 10.
  const int first_column = std::max(0, area.left - x), last_column = std::min(width - 1, area.right - x);
  const int first_row = std::max(0, area.top - y), last_row = std::min(height - 1, area.bottom - y);
  if (first_column > last_column || first_row > last_row) return 0;
  // Bytes are counted by image column, not screen column: columns 10 to 20 touch bytes 1 and 2, so
  // each visible row moves 2 bytes per plane.
  return int64_t{last_row - first_row + 1} * pc::kPlaneCount * ((last_column >> 3) - (first_column >> 3) + 1);
}

uint8_t Combine(int op, uint8_t screen, uint8_t image) {
  switch (op) {
    case XOR_PUT: return screen ^ image;
    case OR_PUT: return screen | image;
    case AND_PUT: return screen & image;
    case NOT_PUT: return static_cast<uint8_t>(~image);
    default: return image;
  }
}

template <class M>
void GetImage(M meter, int left, int top, int right, int bottom, void* bitmap) {
  ChargeGraphCall(meter);
  const GraphState& s = State();
  if (right < left || bottom < top) return;
  const int width = right - left + 1, height = bottom - top + 1;
  meter.Charge(pc::Work::kImageByte, MovedImageBytes(s.view_left + left, s.view_top + top, width, height,
                                                      ClipRect{0, 0, kScreenWidth - 1, kScreenHeight - 1}));
  const unsigned row_bytes = BytesPerPlaneRow(width);
  uint8_t* out = static_cast<uint8_t*>(bitmap);
  StoreWord(out, static_cast<unsigned>(width - 1));
  StoreWord(out + 2, static_cast<unsigned>(height - 1));
  std::memset(out + kHeaderSize, 0, static_cast<size_t>(height) * pc::kPlaneCount * row_bytes);
  const PlanarPage page = ActivePage();
  for (int row = 0; row < height; ++row) {
    const int y = s.view_top + top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int column = 0; column < width; ++column) {
      const int x = s.view_left + left + column;
      if (x < 0 || x >= kScreenWidth) continue;
      const int colour = page.Colour(x, y);
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (column & 7));
      for (int p = 0; p < pc::kPlaneCount; ++p) {
        if ((colour >> p) & 1) out[kHeaderSize + (row * pc::kPlaneCount + p) * row_bytes + column / 8] |= bit;
      }
    }
  }
}

template <class M>
void PutImage(M meter, int left, int top, const void* bitmap, int op) {
  ChargeGraphCall(meter);
  const GraphState& s = State();
  const uint8_t* in = static_cast<const uint8_t*>(bitmap);
  const int width = static_cast<int>(LoadWord(in)) + 1, height = static_cast<int>(LoadWord(in + 2)) + 1;
  const unsigned row_bytes = BytesPerPlaneRow(width);
  const ClipRect clip = DrawingClip(s);
  meter.Charge(pc::Work::kImageByte, MovedImageBytes(s.view_left + left, s.view_top + top, width, height, clip));
  PlanarPage page = ActivePage();
  for (int row = 0; row < height; ++row) {
    const int y = s.view_top + top + row;
    if (y < clip.top || y > clip.bottom) continue;
    for (int column = 0; column < width; ++column) {
      const int x = s.view_left + left + column;
      if (x < clip.left || x > clip.right) continue;
      const int shift = 7 - (column & 7);
      int image = 0;
      for (int p = 0; p < pc::kPlaneCount; ++p) {
        image |= ((in[kHeaderSize + (row * pc::kPlaneCount + p) * row_bytes + column / 8] >> shift) & 1) << p;
      }
      const int colour = Combine(op, static_cast<uint8_t>(page.Colour(x, y)), static_cast<uint8_t>(image)) & 15;
      page.Plot(x, y, colour);
    }
  }
}

}  // namespace

unsigned imagesize(int left, int top, int right, int bottom) {
  // The corners may come in either order here, while getimage stores nothing for reversed ones.
  // Corners (0, 0) and (15, 9) need 4 + 10 * 4 * 2 = 84 bytes.
  const int width = (right >= left ? right - left : left - right) + 1;
  const int height = (bottom >= top ? bottom - top : top - bottom) + 1;
  return kHeaderSize + static_cast<unsigned>(height) * pc::kPlaneCount * BytesPerPlaneRow(width);
}

void getimage(int left, int top, int right, int bottom, void* bitmap) {
  pc::WithMeter([&](auto meter) { GetImage(meter, left, top, right, bottom, bitmap); });
}

void putimage(int left, int top, const void* bitmap, int op) {
  pc::WithMeter([&](auto meter) { PutImage(meter, left, top, bitmap, op); });
}

}  // namespace graph
