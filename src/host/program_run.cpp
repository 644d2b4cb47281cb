#include "host/program_run.h"

#include <unistd.h>

#include "arith/arithmetic_mode.h"
#include "spine/program_entry.h"
#include "host/exit_status.h"
#include "host/standard_output.h"
#include "platform/fpu/package.h"
#include "platform/pc/text_dump.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"

namespace host {

int RunProgram(const pc::MachineSettings& settings, pc::HostHooks& host) {
  pc::ResetMachine(settings, &host);
  runtime::StartRuntime();
  textwin::ResetKit();
  fpu::StartPackage(environ, &RecordFixup);
  int status = 0;
  try {
    status = spine::ProgramEntry();
  } catch (const pc::ProgramExit& exit) {
    status = exit.status;
  }
  if (!WriteStandardOutput(pc::TrimmedTextScreen(pc::TheMachine().adapter), "the last text screen")) {
    return kOutputFailedStatus;
  }
  // Keeps the low byte: 256 becomes 0 and -1 becomes 255.
  return status & 0xFF;
}

}  // namespace host
