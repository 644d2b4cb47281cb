#pragma once
// A rectangle of pixels, bounds included: of the 640 x 350 screen, or of a
// picture it is scaled to.
#include "platform/pc/display.h"

namespace host {

struct PixelRegion {
  int first_row, last_row;
  int first_column, last_column;
  // Empty when a first bound lies past its last.
  bool Empty() const { return first_row > last_row || first_column > last_column; }
  bool operator==(const PixelRegion&) const = default;
};

inline constexpr PixelRegion kNoPixels{0, -1, 0, -1};
inline constexpr PixelRegion kWholeScreen{0, pc::kScreenHeight - 1, 0, pc::kScreenWidth - 1};

}  // namespace host
