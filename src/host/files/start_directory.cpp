#include "host/files/start_directory.h"

#include <system_error>

namespace host {

std::filesystem::path InStartDirectory(const std::filesystem::path& path, std::string& error) {
  std::error_code fs_error;
  std::filesystem::path absolute = std::filesystem::absolute(path, fs_error);
  if (!fs_error) return absolute;
  error = std::string(kStartDirectoryNotFound) + " (" + fs_error.message() + ")";
  return {};
}

}  // namespace host
