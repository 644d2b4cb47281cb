#include "host/standard_output.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace host {

void ReportWritesToClosedPipes() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  sigaction(SIGPIPE, &action, nullptr);
}

bool WriteStandardOutput(std::string_view text, std::string_view what) {
  // Cleared so that the message below cannot quote an error left by an earlier call.
  errno = 0;
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) == 0 && written) return true;
  std::fprintf(stderr, "fpdemo: cannot write %.*s to standard output: %s\n", static_cast<int>(what.size()),
               what.data(), errno != 0 ? std::strerror(errno) : "write failed");
  return false;
}

}  // namespace host
