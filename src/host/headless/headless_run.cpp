#include "host/headless/headless_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/files/data_dir.h"
#include "host/headless/headless_host.h"
#include "host/headless/key_script.h"
#include "host/headless/key_script_file.h"
#include "host/program_run.h"
#include "host/headless/snapshot.h"
#include "host/files/start_directory.h"

namespace host {

namespace {
bool TakesSnapshots(const std::vector<ScriptToken>& script) {
  return std::any_of(script.begin(), script.end(), [](const ScriptToken& token) {
    return token.kind == ScriptToken::Kind::kSnap || token.kind == ScriptToken::Kind::kSnapNow;
  });
}
}  // namespace

int RunHeadless(const HostOptions& options) {
  std::string script_text = options.keys;
  std::vector<ScriptToken> script;
  std::string error;
  if ((!options.keys_file.empty() && !ReadKeyScriptFile(options.keys_file, script_text, error)) ||
      !ParseKeyScript(script_text, script, error)) {
    std::fprintf(stderr, "fpdemo: %s\n", error.c_str());
    return kUsageStatus;
  }
  const std::filesystem::path snap_dir = InStartDirectory(options.snap_dir.empty() ? "." : options.snap_dir, error);
  if (snap_dir.empty() && TakesSnapshots(script)) {
    std::fprintf(stderr, "fpdemo: cannot write the snapshots: %s\n", error.c_str());
    return kOutputFailedStatus;
  }
  std::error_code fs_error;
  std::filesystem::create_directories(snap_dir, fs_error);
  if (!EnterDataDirectory(options.data_dir)) return kUsageStatus;
  HeadlessHost host(std::move(script), SnapshotWriter(snap_dir, options.dump_attributes));
  return RunProgram(options.machine, host);
}

}  // namespace host
