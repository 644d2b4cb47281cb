/*
 * Hands out zeroed blocks from calloc and keeps a running total of the bytes held, which
 * LimitAllows checks against the host's limit. A header before each block stores its size, so
 * FarFree can take the same amount off again.
 */
#include "platform/runtime/heap.h"

#include <cstdlib>

#include "platform/pc/machine.h"
#include "platform/runtime/runtime_state.h"

namespace runtime {

namespace {
// Each block is preceded by a header that records its size.
struct alignas(std::max_align_t) BlockHeader {
  size_t bytes;
};

size_t g_bytes_in_use = 0;

bool LimitAllows(size_t bytes) {
  const int64_t limit = pc::TheMachine().settings.heap_limit;
  if (limit < 0) return true;
  const size_t cap = static_cast<size_t>(limit);
  // Subtracting avoids the overflow a sum could have: with a cap of 1000 and 900 in use, 100
  // passes and 101 is refused.
  return g_bytes_in_use <= cap && bytes <= cap - g_bytes_in_use;
}
}  // namespace

void ResetHeapAccount() { g_bytes_in_use = 0; }

void* FarAllocZeroed(size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX - sizeof(BlockHeader) || !LimitAllows(bytes)) return nullptr;
  auto* header = static_cast<BlockHeader*>(std::calloc(1, sizeof(BlockHeader) + bytes));
  if (!header) return nullptr;
  header->bytes = bytes;
  g_bytes_in_use += bytes;
  return header + 1;
}

void FarFree(void* block) {
  if (!block) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  // Stops at 0, since a block may outlive ResetHeapAccount and no longer be in the total.
  g_bytes_in_use -= header->bytes <= g_bytes_in_use ? header->bytes : g_bytes_in_use;
  std::free(header);
}

size_t FarHeapBytesInUse() { return g_bytes_in_use; }

uint32_t FreeFarHeapBytes() { return pc::TheMachine().settings.free_far_heap; }

}  // namespace runtime
