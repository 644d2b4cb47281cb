#include "host/data_dir.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace host {

std::filesystem::path DataDirectory(const std::string& requested) {
  if (!requested.empty()) return requested;
  std::error_code error;
  if (std::filesystem::is_directory(FPDEMO_BUILD_TREE_DATA_DIR, error)) return FPDEMO_BUILD_TREE_DATA_DIR;
  return FPDEMO_INSTALLED_DATA_DIR;
}

bool EnterDataDirectory(const std::string& requested) {
  const std::filesystem::path data_dir = DataDirectory(requested);
  if (chdir(data_dir.c_str()) == 0) return true;
  std::fprintf(stderr, "fpdemo: cannot enter the data directory %s\n", data_dir.c_str());
  return false;
}

}  // namespace host
