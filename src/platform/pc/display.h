#pragma once
// What the monitor shows: the displayed page of the adapter as 640 x 350
// RGB pixels, in text mode from the 8 x 14 font with the attribute colours.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/pc/machine.h"

namespace pc {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;

// The shape of one pixel, width : height.
struct PixelAspect {
  uint32_t width;
  uint32_t height;
};
// The 640 x 350 screen shown at 4:3: pixels 35 wide for 48 high.
inline constexpr PixelAspect kMonitorPixelAspect{35, 48};
inline constexpr int kTextCellWidth = 8;
inline constexpr int kTextCellHeight = 14;

struct Frame {
  // 0x00RRGGBB per pixel, row by row.
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
};

// A rectangle of pixels, bounds included: of the screen, or of a picture it
// is scaled to. Empty when a first bound lies past its last.
struct PixelRegion {
  int first_row, last_row;
  int first_column, last_column;
  bool Empty() const { return first_row > last_row || first_column > last_column; }
  bool operator==(const PixelRegion&) const = default;
};
inline constexpr PixelRegion kNoPixels{0, -1, 0, -1};
inline constexpr PixelRegion kWholeScreen{0, kScreenHeight - 1, 0, kScreenWidth - 1};

// `cursor_phase` is the blink phase in which the text cursor is drawn.
void RenderScreen(const Machine& machine, bool cursor_phase, Frame& frame);
// Renders the pixels of `region` only (widened to whole text cells or plane
// bytes); the rest of `frame` stays as it is.
void RenderScreenRegion(const Machine& machine, bool cursor_phase, const PixelRegion& region, Frame& frame);

// The 16 colours the adapter shows now, 0x00RRGGBB, by pixel value.
std::array<uint32_t, 16> ShownColours(const Adapter& adapter);

// The adapter shows text (BIOS modes 0 to 7), not graphics.
inline bool IsTextMode(const Adapter& adapter) { return adapter.video_mode <= 0x07; }

}  // namespace pc
