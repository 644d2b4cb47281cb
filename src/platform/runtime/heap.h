#pragma once
// The far heap the program's loaders obtain their blocks from. The host may
// limit it (pc::MachineSettings::heap_limit: the bytes that may be held at
// once), so that any chosen allocation can be made to fail.
#include <cstddef>
#include <cstdint>

namespace runtime {

// A zero-filled block, or nullptr when `bytes` is 0 or the limit refuses it.
void* FarAllocZeroed(size_t bytes);
// Releases a block of FarAllocZeroed; nullptr is ignored.
void FarFree(void* block);
// Bytes currently held through FarAllocZeroed.
size_t FarHeapBytesInUse();
// The count of free far-heap bytes the run-time reports
// (pc::MachineSettings::free_far_heap).
uint32_t FreeFarHeapBytes();

}  // namespace runtime
