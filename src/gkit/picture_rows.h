#pragma once
// Where a decoded picture line goes on the drawing page in each mode.
#include <cstdint>

namespace gkit {

struct PictureLine {
  const uint8_t* bytes;  // plane 0's bytes, then plane 1's, ...
  int planes;
  int bytes_per_plane;
  int row_bytes;  // bytes of each plane that make one screen row
};

// The last page row of `mode`, or -1 when pictures are not shown in it.
int LastPictureRow(int16_t mode);

// Copies the line to page row `row` of the drawing page; never more than the
// line holds nor more than the page row takes.
void CopyPictureLine(int16_t mode, int row, const PictureLine& line);

}  // namespace gkit
