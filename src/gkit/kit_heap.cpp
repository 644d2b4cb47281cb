/*
 * Forwards kit allocations to the run-time's far heap, refusing requests above its free byte
 * count.
 */
#include "gkit/kit_heap.h"

#include "platform/runtime/heap.h"

namespace gkit {

void* KitAllocate(size_t bytes) {
  if (bytes > runtime::FreeFarHeapBytes()) return nullptr;
  return runtime::FarAllocZeroed(bytes);
}

void KitFree(void* block) { runtime::FarFree(block); }

}  // namespace gkit
