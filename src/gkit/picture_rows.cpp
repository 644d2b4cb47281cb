#include "gkit/picture_rows.h"

#include <algorithm>

#include "gkit/kit_state.h"
#include "gkit/planar_registers.h"
#include "gkit/video_memory.h"
#include "platform/pc/adapter.h"

namespace gkit {

namespace {
constexpr uint32_t kInterleaveBank = 0x2000;

void CopyBytes(const uint8_t* from, int count, uint32_t page_offset) {
  const Paragraph base = Kit().DrawPageBase;
  for (int i = 0; i < count; ++i) WriteMemory(base, page_offset + static_cast<uint32_t>(i), from[i]);
}

// Plane 0's bytes at `page_offset`, at most `page_row_bytes` of them.
void CopyFirstPlane(const PictureLine& line, uint32_t page_offset, int page_row_bytes) {
  CopyBytes(line.bytes, std::min({line.row_bytes, line.bytes_per_plane, page_row_bytes}), page_offset);
}

// Each of the file's planes (the adapter has four) into its own bit plane.
void CopyPlanes(const PictureLine& line, uint32_t page_offset, int page_row_bytes) {
  const int count = std::min({line.row_bytes, line.bytes_per_plane, page_row_bytes});
  for (int p = 0; p < std::min(line.planes, pc::kPlaneCount); ++p) {
    SetMapMask(static_cast<uint8_t>(1 << p));
    CopyBytes(line.bytes + p * line.bytes_per_plane, count, page_offset);
  }
}
}  // namespace

int LastPictureRow(int16_t mode) {
  switch (mode) {
    case 4:
    case 5:
    case 6:
    case 13:
    case 14:
    case 19: return 199;
    case 16: return 349;
    case 17:
    case 18: return 479;
    case 20: return 347;
    default: return -1;
  }
}

void CopyPictureLine(int16_t mode, int row, const PictureLine& line) {
  if (line.row_bytes <= 0 || line.planes <= 0 || line.bytes_per_plane <= 0) return;
  const uint32_t r = static_cast<uint32_t>(row);
  switch (mode) {
    case 14:
    case 16:
    case 18: CopyPlanes(line, r * 80, 80); break;
    case 13: CopyPlanes(line, r * 40, 40); break;
    case 17: CopyFirstPlane(line, r * 80, 80); break;
    case 4:
    case 5:
    // Even and odd rows lie in separate banks: row 5 is at 2 * 80 + 0x2000 = 0x20A0.
    case 6: CopyFirstPlane(line, (r / 2) * 80 + (r % 2) * kInterleaveBank, 80); break;
    case 19: CopyFirstPlane(line, r * 320, 320); break;
    // Four banks here: row 6 is at 90 + 2 * 0x2000 = 0x405A.
    case 20: CopyFirstPlane(line, (r / 4) * 90 + (r % 4) * kInterleaveBank, 90); break;
    default: break;
  }
}

}  // namespace gkit
