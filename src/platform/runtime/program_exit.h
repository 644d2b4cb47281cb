#pragma once

namespace runtime {

// Ends the program with exit status `status` AND FFh (so -1 gives 255), by
// throwing pc::ProgramExit for the host to catch.
[[noreturn]] void ExitProgram(int status);

}  // namespace runtime
