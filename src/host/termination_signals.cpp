/*
 * Gives both signals one handler that leaves through _exit, which may be called in a signal
 * handler and runs no atexit functions or stdio flushing.
 */
#include "host/termination_signals.h"

#include <signal.h>
#include <unistd.h>

namespace host {

namespace {
constexpr int kSignalStatusBase = 128;

void OnTerminationSignal(int signal_number) { _exit(kSignalStatusBase + signal_number); }
}  // namespace

void EndAtOnceOnTerminationSignals() {
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace host
