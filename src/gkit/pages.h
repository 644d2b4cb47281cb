#pragma once
// The drawing page and the displayed page of the recorded mode.
#include <cstdint>

#include "gkit/video_memory.h"

namespace gkit {

inline constexpr int16_t kPageCount = 8;
inline constexpr uint32_t kCgaPageBytes = 16384;

// `buffer` is the paragraph of a caller-owned 16 KiB block, used only by the
// CGA modes. 0, -1 page outside 0-7, -2 mode without page support.
int16_t SelectDrawPage(int16_t page, Paragraph buffer);
// 0, -1 page outside 0-7, -2 mode without display pages or no memory for
// the CGA exchange, -3 a CGA mode before any buffer was given.
int16_t SelectDisplayPage(int16_t page);
// Exchanges the CGA screen with the remembered buffer: 0, or -2 without memory.
int16_t SwapCgaPages();

}  // namespace gkit
