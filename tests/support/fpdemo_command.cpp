#include "support/fpdemo_command.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace fpdemo_test {

namespace {
// The word as the shell reads it back, whatever it holds.
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  // A single quote closes the quoted word, adds an escaped quote and opens it again: it's becomes
  // 'it'\''s'.
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

CommandResult RunFpdemoCommand(const std::string& arguments, const CommandOptions& options) {
  std::string command;
  if (!options.directory.empty()) command = "cd " + Quoted(options.directory.string()) + " && ";
  if (!options.wrapper.empty()) command += options.wrapper + " ";
  command += Quoted(FPDEMO_BINARY) + " " + arguments + " 2>&1";
  if (!options.standard_output.empty()) command += " >" + Quoted(options.standard_output);
  int widowed_pipe[2] = {-1, -1};
  if (options.reader_gone) {
    // The shell inherits the write end; the read end is closed before it starts.
    if (pipe(widowed_pipe) != 0) throw std::runtime_error("pipe failed");
    close(widowed_pipe[0]);
    command += " >&" + std::to_string(widowed_pipe[1]);
    signal(SIGPIPE, SIG_DFL);
  }
  std::fflush(nullptr);
  FILE* output = popen(command.c_str(), "r");
  if (!output) throw std::runtime_error("popen failed");
  CommandResult result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, output)) > 0;) result.output.append(buffer, n);
  const int status = pclose(output);
  if (options.reader_gone) close(widowed_pipe[1]);
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace fpdemo_test
