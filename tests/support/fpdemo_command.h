#pragma once
// Runs the real fpdemo binary through the shell, as a user types it.
#include <filesystem>
#include <string>

namespace fpdemo_test {

struct CommandResult {
  std::string output;    // standard error, and standard output unless it went elsewhere
  int exit_status = -1;  // -1 when the process did not exit normally
};

struct CommandOptions {
  std::filesystem::path directory{};  // where it runs; empty: the current directory
  std::string standard_output{};      // a file standard output goes to; empty: with the errors
  // Standard output a pipe whose reader has gone, as in `fpdemo ... | true`
  // once true has ended, with SIGPIPE at its default as a shell leaves it.
  bool reader_gone = false;
  // A command fpdemo and its arguments are handed to, which runs them as
  // "$0" "$@", e.g. "sh -c 'ulimit -v 100000; exec \"$0\" \"$@\"'".
  std::string wrapper{};
};

// `arguments` are shell words after the binary's path, e.g. "--keys 'E snap'".
CommandResult RunFpdemoCommand(const std::string& arguments, const CommandOptions& options = {});

}  // namespace fpdemo_test
