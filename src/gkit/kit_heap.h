#pragma once
// The kit's blocks come from the run-time's far heap. As on DOS, a single
// block can never be larger than the free far heap the run-time reports.
#include <cstddef>

namespace gkit {

// A zero-filled block, or nullptr when there is no memory for it.
void* KitAllocate(size_t bytes);
void KitFree(void* block);

}  // namespace gkit
