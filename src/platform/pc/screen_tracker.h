#pragma once
// Keeps a picture of the screen up to date by rendering again only where
// what it is drawn from has changed since the last update: the displayed
// page's plane bytes in graphics, the text cells in text mode. A change of
// mode, displayed page, colours or (in text mode) cursor renders it whole.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/pc/display.h"
#include "platform/pc/machine.h"

namespace pc {

class ScreenTracker {
 public:
  // Brings `frame`, the picture the last update left, up to date with the
  // screen and returns where it changed; the first update renders it whole.
  PixelRegion Update(const Machine& machine, bool cursor_phase, Frame& frame);

 private:
  // What the whole picture depends on.
  struct Look {
    uint8_t video_mode;
    uint32_t display_start;
    std::array<uint32_t, 16> colours;
    bool cursor_shown;
    uint8_t cursor_row, cursor_column, cursor_start_line, cursor_end_line;
    bool operator==(const Look&) const = default;
  };
  static Look LookOf(const Machine& machine, bool cursor_phase);
  // Copies what the screen is drawn from now; returns where it differs from the copy before.
  PixelRegion ChangedPlaneBytes(const Adapter& adapter);
  PixelRegion ChangedTextCells(const Adapter& adapter);

  std::optional<Look> look_;
  // The displayed page's bytes as last rendered, line by line, four planes a line.
  std::vector<uint8_t> lines_;
  std::array<TextCell, kTextRows * kTextColumns> cells_{};
};

}  // namespace pc
