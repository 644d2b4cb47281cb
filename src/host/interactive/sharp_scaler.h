#pragma once
// Scales the 640 x 350 screen to any picture size the way an integer
// pre-scale followed by linear filtering would: whole source pixels stay
// sharp, and only the one output pixel on each source boundary is blended.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/pc/display.h"

namespace host {

class SharpScaler {
 public:
  // Prepares for a picture of `width` x `height` pixels.
  void Resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // Writes the output pixels that depend on the source pixels of `changed`
  // into `out` (0x00RRGGBB); returns the output region written.
  pc::PixelRegion Scale(const pc::Frame& frame, const pc::PixelRegion& changed, uint32_t* out, int pitch);

 private:
  struct Tap {
    uint16_t first, second;  // source indices
    uint16_t weight;         // of `second`, 0 to 256
  };
  static std::vector<Tap> Taps(int source_size, int output_size);
  // The output indices whose taps reach source indices [first, last].
  static std::pair<int, int> Reached(const std::vector<Tap>& taps, int first, int last);
  void ScaleRow(const uint32_t* source, uint32_t* out, int first_column, int last_column) const;

  int width_ = 0, height_ = 0;
  std::vector<Tap> columns_, rows_;
  std::vector<uint32_t> scaled_rows_;  // every source row scaled horizontally
};

}  // namespace host
