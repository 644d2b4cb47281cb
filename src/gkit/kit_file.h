#pragma once
// The DOS file services the kit's loaders use, on files of the current
// directory: open by name, the length from the file's directory entry,
// absolute seeks, reads that may come back short, close.
#include <cstddef>
#include <cstdint>

namespace gkit {

inline constexpr uint16_t kDosFileNotFound = 2;
inline constexpr uint16_t kDosPathNotFound = 3;
inline constexpr uint16_t kDosTooManyOpenFiles = 4;
inline constexpr uint16_t kDosAccessDenied = 5;

class KitFile {
 public:
  KitFile() = default;
  KitFile(const KitFile&) = delete;
  KitFile& operator=(const KitFile&) = delete;
  ~KitFile() { Close(); }

  // Opens for reading: 0, or the DOS error code of the refusal (a directory,
  // a FIFO or anything else that is not a regular file is access denied).
  // The loaders only read, so pictures and fonts load from a read-only data
  // directory too.
  uint16_t Open(const char* name);
  void Close();
  bool IsOpen() const { return descriptor_ >= 0; }

  bool Seek(int64_t offset);
  // Bytes read, fewer at the end of the file; -1 when the read fails.
  int64_t Read(void* into, size_t bytes);

 private:
  int descriptor_ = -1;
};

// The length recorded in the directory entry of the regular file `name`;
// false when the directory search finds no such file.
bool DirectoryEntryLength(const char* name, uint32_t& length);

}  // namespace gkit
