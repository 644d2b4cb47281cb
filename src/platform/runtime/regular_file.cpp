/*
 * Opens without waiting, checks the type of what was opened, then restores blocking reads;
 * OpenRegularStream wraps the same descriptor in stdio.
 */
#include "platform/runtime/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {

int OpenRegularFile(const char* name) {
  const int descriptor = ::open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  // Testing the descriptor rather than the name ensures that the file checked is the file opened.
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    // Set after the close, which may change errno itself.
    errno = EACCES;
    return -1;
  }
  ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  return descriptor;
}

std::FILE* OpenRegularStream(const char* name) {
  const int descriptor = OpenRegularFile(name);
  if (descriptor < 0) return nullptr;
  std::FILE* stream = ::fdopen(descriptor, "rb");
  // A failed fdopen does not take over the descriptor, so it is closed here.
  if (!stream) ::close(descriptor);
  return stream;
}

}  // namespace runtime
