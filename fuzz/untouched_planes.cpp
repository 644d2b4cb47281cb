/*
 * Scans the tail of each adapter plane and answers false at the first plane with a nonzero byte
 * there.
 */
#include "untouched_planes.h"

#include <algorithm>

#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"

namespace fuzz {

bool PlanesClearFrom(uint32_t offset) {
  const pc::Adapter& adapter = pc::TheMachine().adapter;
  for (int p = 0; p < pc::kPlaneCount; ++p) {
    const uint8_t* plane = adapter.PlaneData(p);
    // An offset equal to kPlaneSize leaves an empty range, which counts as clear.
    if (!std::all_of(plane + offset, plane + pc::kPlaneSize, [](uint8_t b) { return b == 0; })) return false;
  }
  return true;
}

}  // namespace fuzz
