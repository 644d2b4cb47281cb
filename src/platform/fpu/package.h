#pragma once
// The floating-point package: its coprocessor kind, its start-up,
// initialisation and reset, and the hook through which its fix-up step
// reports every rewrite of a site (site.h) to the program.
#include <cstdint>

namespace fpu {

// 0: no coprocessor used, every site runs emulated; 1, 2, 3: an 8087, 80287,
// 80387, sites are fixed up to run natively. Read by the initialisation.
extern int16_t CoprocessorKind;

// Called by the fix-up step before it rewrites a site: `length` (2 or 3)
// bytes at `site` are about to change.
using FixupRecorder = void (*)(int16_t length, uint8_t* site);

// The run-time's start-up, before the program runs: the kind starts as -1,
// each environment string beginning "87=" adds one and a "Y" or "y" right
// after the '=' one more; then the package is initialised, which probes the
// hardware while the kind is still -1. `environment` is a null-terminated
// list like environ. The package's own site starts as loaded, an emulator
// call. Every rewrite from then on goes to `recorder`.
void StartPackage(char** environment, FixupRecorder recorder);

// Routes emulator calls by CoprocessorKind (probing first when it is -1) and
// resets the floating-point state; the reset is itself an emulator call, so
// with a coprocessor kind its site is fixed up on its first run.
void InitialisePackage();

// The run-time's floating-point reset: runs the initialisation again.
void ResetFloatingPoint();

}  // namespace fpu
