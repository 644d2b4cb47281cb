#include "host/window/window_run.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/data_dir.h"
#include "host/program_run.h"
#include "host/window/window_host.h"

namespace host {

namespace {
constexpr int kNoDisplayStatus = 1;
}

int RunInWindow(const HostOptions& options) {
  std::error_code fs_error;
  const std::filesystem::path start_dir = std::filesystem::current_path(fs_error);
  WindowHost window(start_dir);
  std::string error;
  if (!window.Open(error)) {
    std::fprintf(stderr, "fpdemo: no display to open a window on (%s); use --headless to run without one\n",
                 error.c_str());
    return kNoDisplayStatus;
  }
  const std::filesystem::path data_dir = DataDirectory(options.data_dir);
  if (chdir(data_dir.c_str()) != 0) {
    std::fprintf(stderr, "fpdemo: cannot enter the data directory %s\n", data_dir.c_str());
    return kUsageStatus;
  }
  return RunProgram(options.machine, window);
}

}  // namespace host
