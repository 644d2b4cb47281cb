/*
 * Carries out DOS-style file services on POSIX descriptors. A KitFile owns at most one descriptor,
 * with -1 meaning closed, and Seek and Read fail in that state. Open turns errno into a DOS error
 * code, while the other calls report plain failure.
 */
#include "gkit/kit_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/runtime/regular_file.h"

namespace gkit {

namespace {
uint16_t DosError(int error) {
  switch (error) {
    case ENOENT: return kDosFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return kDosPathNotFound;
    case EMFILE:
    case ENFILE: return kDosTooManyOpenFiles;
    default: return kDosAccessDenied;
  }
}
}  // namespace

uint16_t KitFile::Open(const char* name) {
  // Closing first prevents a descriptor leak on reuse; if the new open fails, the object stays
  // closed.
  Close();
  const int descriptor = runtime::OpenRegularFile(name);
  if (descriptor < 0) return DosError(errno);
  descriptor_ = descriptor;
  return 0;
}

void KitFile::Close() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
}

bool KitFile::Seek(int64_t offset) {
  return descriptor_ >= 0 && offset >= 0 && ::lseek(descriptor_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

int64_t KitFile::Read(void* into, size_t bytes) {
  if (descriptor_ < 0) return -1;
  size_t done = 0;
  // One read may deliver less than asked, so the loop goes on until the count is met or the file
  // ends. An interrupted call is repeated.
  while (done < bytes) {
    const ssize_t got = ::read(descriptor_, static_cast<char*>(into) + done, bytes - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

bool DirectoryEntryLength(const char* name, uint32_t& length) {
  struct stat status;
  if (::stat(name, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > UINT32_MAX) return false;
  length = static_cast<uint32_t>(status.st_size);
  return true;
}

}  // namespace gkit
