#include "host/interactive/sharp_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace host {

namespace {
// Blends a share `weight` / 256 of pixel b into pixel a, channel by channel.
uint32_t Blend(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t red_blue = (((a & 0xFF00FF) * keep + (b & 0xFF00FF) * weight) >> 8) & 0xFF00FF;
  const uint32_t green = (((a & 0x00FF00) * keep + (b & 0x00FF00) * weight) >> 8) & 0x00FF00;
  return red_blue | green;
}

// The same for `count` pixels of two rows, one weight for all: byte by
// byte, which the compiler turns into vector multiplications.
void BlendRows(const uint32_t* a, const uint32_t* b, uint32_t weight, uint32_t* out, size_t count) {
  const auto* from = reinterpret_cast<const uint8_t*>(a);
  const auto* to = reinterpret_cast<const uint8_t*>(b);
  auto* blended = reinterpret_cast<uint8_t*>(out);
  const auto keep = static_cast<uint16_t>(256 - weight), share = static_cast<uint16_t>(weight);
  for (size_t i = 0; i < count * sizeof(uint32_t); ++i) {
    blended[i] = static_cast<uint8_t>((from[i] * keep + to[i] * share) >> 8);
  }
}
}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::Taps(int source_size, int output_size) {
  std::vector<Tap> taps(static_cast<size_t>(std::max(output_size, 0)));
  const int factor = std::max(1, (output_size + source_size - 1) / source_size);
  for (int x = 0; x < output_size; ++x) {
    // Centre of output pixel x in the pre-scaled picture, in its pixels.
    const double position = (x + 0.5) * factor * source_size / output_size - 0.5;
    const double clamped = std::clamp(position, 0.0, static_cast<double>(factor * source_size - 1));
    const int left = static_cast<int>(std::floor(clamped));
    const int right = std::min(left + 1, factor * source_size - 1);
    const int first = left / factor, second = right / factor;
    const auto weight = static_cast<uint16_t>(first == second ? 0 : std::lround((clamped - left) * 256));
    taps[x] = Tap{static_cast<uint16_t>(first), static_cast<uint16_t>(second), weight};
  }
  return taps;
}

void SharpScaler::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  columns_ = Taps(pc::kScreenWidth, width);
  rows_ = Taps(pc::kScreenHeight, height);
  scaled_rows_.assign(static_cast<size_t>(std::max(width, 0)) * pc::kScreenHeight, 0);
}

std::pair<int, int> SharpScaler::Reached(const std::vector<Tap>& taps, int first, int last) {
  int from = static_cast<int>(taps.size()), to = -1;
  for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
    const Tap& t = taps[i];
    if ((t.first >= first && t.first <= last) || (t.second >= first && t.second <= last)) {
      from = std::min(from, i);
      to = i;
    }
  }
  return {from, to};
}

void SharpScaler::ScaleRow(const uint32_t* source, uint32_t* out, int first_column, int last_column) const {
  for (int x = first_column; x <= last_column; ++x) {
    const Tap& t = columns_[x];
    out[x] = t.weight ? Blend(source[t.first], source[t.second], t.weight) : source[t.first];
  }
}

pc::PixelRegion SharpScaler::Scale(const pc::Frame& frame, const pc::PixelRegion& changed, uint32_t* out, int pitch) {
  if (width_ <= 0 || height_ <= 0 || changed.Empty()) return pc::kNoPixels;
  const auto [first_x, last_x] = Reached(columns_, changed.first_column, changed.last_column);
  const auto [first_y, last_y] = Reached(rows_, changed.first_row, changed.last_row);
  const pc::PixelRegion written{first_y, last_y, first_x, last_x};
  if (written.Empty()) return written;
  for (int row = changed.first_row; row <= changed.last_row; ++row) {
    ScaleRow(&frame.pixels[static_cast<size_t>(row) * pc::kScreenWidth],
             &scaled_rows_[static_cast<size_t>(row) * width_], first_x, last_x);
  }
  const size_t span = static_cast<size_t>(last_x - first_x + 1);
  for (int y = first_y; y <= last_y; ++y) {
    const Tap& t = rows_[y];
    const uint32_t* a = &scaled_rows_[static_cast<size_t>(t.first) * width_ + first_x];
    uint32_t* line = out + static_cast<size_t>(y) * pitch + first_x;
    if (t.weight == 0) {
      std::memcpy(line, a, span * sizeof(uint32_t));
    } else {
      BlendRows(a, &scaled_rows_[static_cast<size_t>(t.second) * width_ + first_x], t.weight, line, span);
    }
  }
  return written;
}

}  // namespace host
