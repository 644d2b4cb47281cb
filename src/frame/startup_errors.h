#pragma once
// The fatal start-up paths: each clears the text screen, writes its text and
// ends the program.
#include <cstdint>

#include "frame/language_file.h"

namespace frame {

// The numbered error for a failed load of the start-up file or of the
// language file; the exit status is the loader's result.
[[noreturn]] void FailStartupFileLoad(int16_t result);
[[noreturn]] void FailLanguageFileLoad(int16_t result);

// Writes the message and ends with `status`, after any key when `wait_for_key`.
[[noreturn]] void FailWithMessage(MessageRef message, int status, bool wait_for_key);

}  // namespace frame
