#pragma once
// Zero-terminated copies of file fields on the run-time heap.
#include <string_view>

namespace frame {

// Null when the heap has no block for it.
char* CopyToHeap(std::string_view text);

}  // namespace frame
