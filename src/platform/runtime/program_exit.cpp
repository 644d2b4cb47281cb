/*
 * Leaves by an exception rather than exit(), so destructors run during unwinding.
 */
#include "platform/runtime/program_exit.h"

#include "platform/pc/host_hooks.h"

namespace runtime {

void ExitProgram(int status) { throw pc::ProgramExit{status & 0xFF}; }

}  // namespace runtime
