#include "host/headless/key_script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {
// 0, or the errno of the read that failed.
int ReadAll(int fd, std::string& text) {
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return 0;
    } else if (errno != EINTR) {
      return errno;
    }
  }
}
}  // namespace

bool ReadKeyScriptFile(const std::string& name, std::string& script, std::string& error) {
  script.clear();
  const bool standard_input = name == "-";
  const int fd = standard_input ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
  const int failure = fd < 0 ? errno : ReadAll(fd, script);
  if (!standard_input && fd >= 0) close(fd);
  if (failure == 0) return true;
  error = "cannot read the key script " + (standard_input ? std::string("from standard input") : "file " + name) +
          ": " + std::strerror(failure);
  return false;
}

}  // namespace host
