#pragma once
// What the monitor shows: the displayed page of the adapter as 640 x 350
// RGB pixels, in text mode from the 8 x 14 font with the attribute colours.
#include <cstdint>
#include <vector>

#include "platform/pc/machine.h"

namespace pc {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 350;

struct Frame {
  // 0x00RRGGBB per pixel, row by row.
  std::vector<uint32_t> pixels = std::vector<uint32_t>(kScreenWidth * kScreenHeight);
};

// `cursor_phase` is the blink phase in which the text cursor is drawn.
void RenderScreen(const Machine& machine, bool cursor_phase, Frame& frame);

}  // namespace pc
