#include "host/files/data_dir.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace host {

namespace {
bool IsDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_directory(path, error);
}

// Empty when the executable cannot be located.
std::filesystem::path BesideExecutable() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  return executable.parent_path() / FPDEMO_DATA_DIR_FROM_BINARY_DIR;
}
}  // namespace

std::filesystem::path DataDirectory(const std::string& requested) {
  if (!requested.empty()) return requested;
  if (const std::filesystem::path installed = BesideExecutable(); IsDirectory(installed)) return installed;
  if (IsDirectory(FPDEMO_BUILD_TREE_DATA_DIR)) return FPDEMO_BUILD_TREE_DATA_DIR;
  return FPDEMO_INSTALLED_DATA_DIR;
}

bool EnterDataDirectory(const std::string& requested) {
  const std::filesystem::path data_dir = DataDirectory(requested);
  if (chdir(data_dir.c_str()) == 0) return true;
  std::fprintf(stderr, "fpdemo: cannot enter the data directory %s\n", data_dir.c_str());
  return false;
}

}  // namespace host
