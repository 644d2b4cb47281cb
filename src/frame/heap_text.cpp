/*
 * Copies text into a zero-filled block one byte longer, which leaves the terminator in place.
 */
#include "frame/heap_text.h"

#include <cstring>

#include "platform/runtime/heap.h"

namespace frame {

char* CopyToHeap(std::string_view text) {
  char* copy = static_cast<char*>(runtime::FarAllocZeroed(text.size() + 1));
  if (copy) std::memcpy(copy, text.data(), text.size());
  return copy;
}

}  // namespace frame
