/*
 * Reads a file into one heap block in a fixed order: open, measure, allocate, read. The stream
 * closes itself on every return, and on success the caller owns the block until ReleaseWholeFile.
 */
#include "frame/whole_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "frame/load_result.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/regular_file.h"

namespace frame {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// -1 when the length cannot be taken.
off_t FileLength(std::FILE* f) {
  struct stat info {};
  if (fstat(fileno(f), &info) != 0) return -1;
  return info.st_size;
}
}  // namespace

int16_t ReadWholeFile(const char* name, std::size_t length_limit, WholeFile& file) {
  file = WholeFile{};
  std::unique_ptr<std::FILE, FileCloser> f(runtime::OpenRegularStream(name));
  if (!f) return kNotReadable;
  const off_t length = FileLength(f.get());
  if (length < 0) return kNotReadable;
  const auto size = static_cast<std::size_t>(length);
  // With a limit of 65536 the longest file accepted has 65535 bytes.
  if (size == 0 || size >= length_limit) return kNoMemory;
  char* data = static_cast<char*>(runtime::FarAllocZeroed(size));
  if (!data) return kNoMemory;
  // One byte is enough to succeed: after a short read the tail stays zero while length is still
  // the full size.
  if (std::fread(data, 1, size, f.get()) == 0) {
    runtime::FarFree(data);
    return kNotReadable;
  }
  file = WholeFile{data, size};
  return kLoaded;
}

void ReleaseWholeFile(WholeFile& file) {
  runtime::FarFree(file.data);
  file = WholeFile{};
}

}  // namespace frame
