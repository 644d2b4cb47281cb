#include "platform/pc/screen_tracker.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/video_bios.h"

namespace pc {

namespace {
constexpr size_t kLineBytes = static_cast<size_t>(kPlaneCount) * kEgaHighBytesPerLine;

// Widens `region` to hold the rectangle given.
void Include(PixelRegion& region, int first_row, int last_row, int first_column, int last_column) {
  if (region.Empty()) {
    region = {first_row, last_row, first_column, last_column};
    return;
  }
  region.first_row = std::min(region.first_row, first_row);
  region.last_row = std::max(region.last_row, last_row);
  region.first_column = std::min(region.first_column, first_column);
  region.last_column = std::max(region.last_column, last_column);
}
}  // namespace

ScreenTracker::Look ScreenTracker::LookOf(const Machine& m, bool cursor_phase) {
  const Adapter& a = m.adapter;
  Look look{a.video_mode, a.display_start, ShownColours(a), false, 0, 0, 0, 0};
  if (IsTextMode(a) && cursor_phase && m.cursor_enabled) {
    look.cursor_shown = true;
    look.cursor_row = m.cursor_row;
    look.cursor_column = m.cursor_column;
    look.cursor_start_line = m.cursor_start_line;
    look.cursor_end_line = m.cursor_end_line;
  }
  return look;
}

PixelRegion ScreenTracker::ChangedPlaneBytes(const Adapter& a) {
  lines_.resize(kScreenHeight * kLineBytes);
  PixelRegion changed = kNoPixels;
  uint8_t wrapped[kPlaneCount][kEgaHighBytesPerLine];
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint32_t start = (a.display_start + static_cast<uint32_t>(y * kEgaHighBytesPerLine)) & (kPlaneSize - 1);
    const uint8_t* line[kPlaneCount];
    for (int plane = 0; plane < kPlaneCount; ++plane) {
      const uint8_t* data = a.PlaneData(plane);
      line[plane] = data + start;
      if (start + kEgaHighBytesPerLine <= kPlaneSize) continue;
      // The line runs past the end of the plane and on from its start.
      for (uint32_t byte = 0; byte < kEgaHighBytesPerLine; ++byte) {
        wrapped[plane][byte] = data[(start + byte) & (kPlaneSize - 1)];
      }
      line[plane] = wrapped[plane];
    }
    uint8_t* kept = &lines_[static_cast<size_t>(y) * kLineBytes];
    int first = kEgaHighBytesPerLine, last = -1;
    for (int plane = 0; plane < kPlaneCount; ++plane) {
      uint8_t* kept_plane = kept + plane * kEgaHighBytesPerLine;
      if (std::memcmp(line[plane], kept_plane, kEgaHighBytesPerLine) == 0) continue;
      for (int byte = 0; byte < kEgaHighBytesPerLine; ++byte) {
        if (line[plane][byte] == kept_plane[byte]) continue;
        first = std::min(first, byte);
        last = std::max(last, byte);
      }
      std::memcpy(kept_plane, line[plane], kEgaHighBytesPerLine);
    }
    if (last >= 0) Include(changed, y, y, first * 8, last * 8 + 7);
  }
  return changed;
}

PixelRegion ScreenTracker::ChangedTextCells(const Adapter& a) {
  PixelRegion changed = kNoPixels;
  const auto& cells = a.TextBuffer();
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const size_t i = static_cast<size_t>(row) * kTextColumns + column;
      if (cells[i].character == cells_[i].character && cells[i].attribute == cells_[i].attribute) continue;
      cells_[i] = cells[i];
      Include(changed, row * kTextCellHeight, row * kTextCellHeight + kTextCellHeight - 1, column * kTextCellWidth,
              column * kTextCellWidth + kTextCellWidth - 1);
    }
  }
  return changed;
}

PixelRegion ScreenTracker::Update(const Machine& machine, bool cursor_phase, Frame& frame) {
  const Adapter& a = machine.adapter;
  const Look look = LookOf(machine, cursor_phase);
  const PixelRegion changed = IsTextMode(a) ? ChangedTextCells(a) : ChangedPlaneBytes(a);
  if (look_ != look) {
    look_ = look;
    RenderScreen(machine, cursor_phase, frame);
    return kWholeScreen;
  }
  RenderScreenRegion(machine, cursor_phase, changed, frame);
  return changed;
}

}  // namespace pc
