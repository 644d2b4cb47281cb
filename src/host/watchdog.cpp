#include "host/watchdog.h"

#include <signal.h>
#include <unistd.h>

#include "host/exit_status.h"

namespace host {

namespace {
void OnTimeout(int) {
  static const char kMessage[] = "fpdemo: timed out\n";
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(kTimeoutStatus);
}
}  // namespace

void StartWatchdog(unsigned seconds) {
  if (seconds == 0) return;
  struct sigaction action {};
  action.sa_handler = OnTimeout;
  sigemptyset(&action.sa_mask);
  // Installed before the alarm is set, as SIGALRM's default action would kill the process without
  // the message.
  sigaction(SIGALRM, &action, nullptr);
  alarm(seconds);
}

}  // namespace host
