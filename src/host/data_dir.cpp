#include "host/data_dir.h"

#include <system_error>

namespace host {

std::filesystem::path DataDirectory(const std::string& requested) {
  if (!requested.empty()) return requested;
  std::error_code error;
  if (std::filesystem::is_directory(FPDEMO_BUILD_TREE_DATA_DIR, error)) return FPDEMO_BUILD_TREE_DATA_DIR;
  return FPDEMO_INSTALLED_DATA_DIR;
}

}  // namespace host
