#pragma once
// A file of the current directory read whole, byte for byte, into one
// zero-filled block of the run-time heap exactly as long as the file.
#include <cstddef>
#include <cstdint>

namespace frame {

struct WholeFile {
  char* data = nullptr;
  std::size_t length = 0;
};

// kLoaded, kNotReadable (cannot be opened, measured or read) or kNoMemory (no
// block given: also for an empty file and for one of `length_limit` bytes or
// more, which no single block can hold).
int16_t ReadWholeFile(const char* name, std::size_t length_limit, WholeFile& file);
void ReleaseWholeFile(WholeFile& file);

}  // namespace frame
