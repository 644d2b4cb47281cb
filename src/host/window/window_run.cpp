#include "host/window/window_run.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/files/data_dir.h"
#include "host/interactive/interactive_host.h"
#include "host/program_run.h"
#include "host/window/sdl_window.h"

namespace host {

int RunInWindow(const HostOptions& options) {
  std::error_code fs_error;
  const std::filesystem::path start_dir = std::filesystem::current_path(fs_error);
  SdlWindow window(start_dir);
  std::string error;
  if (!window.Open(error)) {
    std::fprintf(stderr, "fpdemo: no display to open a window on (%s); use --headless to run without one\n",
                 error.c_str());
    return kUsageStatus;
  }
  if (!EnterDataDirectory(options.data_dir)) return kUsageStatus;
  InteractiveHost host(window);
  return RunProgram(options.machine, host);
}

}  // namespace host
