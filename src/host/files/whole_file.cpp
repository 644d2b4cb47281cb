#include "host/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace host {

namespace {
std::error_code LastError() { return {errno, std::generic_category()}; }

// Writes all of `bytes` and closes `fd`, whatever happens; the first error.
std::error_code WriteAndClose(int fd, std::string_view bytes) {
  std::error_code error;
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) {
      error = LastError();
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (close(fd) != 0 && !error) error = LastError();
  return error;
}

// The permissions a file created with open(2) and mode 0666 has.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}
}  // namespace

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  // DIR/.NAME.XXXXXX: hidden, beside the file it becomes.
  std::string temporary = path.parent_path() / ".";
  temporary += path.filename().string() + ".XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return LastError();
  std::error_code error;
  if (fchmod(fd, NewFileMode()) != 0) error = LastError();
  const std::error_code write_error = WriteAndClose(fd, bytes);
  if (!error) error = write_error;
  if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
  if (error) unlink(temporary.c_str());
  return error;
}

std::error_code CreateNewFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return LastError();
  const std::error_code error = WriteAndClose(fd, bytes);
  if (error) unlink(path.c_str());
  return error;
}

}  // namespace host
