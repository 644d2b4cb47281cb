#pragma once
// Ctrl+C in the terminal (SIGINT) and SIGTERM end fpdemo at once, in the
// window and headless, with 128 + the signal's number as exit status: 130
// and 143, as a shell reports them.
namespace host {

// Installs the handlers. A library that installs handlers of its own only
// where it finds the default ones (SDL) keeps these.
void EndAtOnceOnTerminationSignals();

}  // namespace host
