/*
 * Ends the program on a fatal start-up error. Failed loads go through FailLoad with one of two
 * sets of fixed texts, because no language file can be relied on yet; FailWithMessage looks its
 * text up with Message and so needs the language file loaded.
 */
#include "frame/startup_errors.h"

#include "frame/load_result.h"
#include "platform/runtime/console.h"
#include "platform/runtime/program_exit.h"

namespace frame {

namespace {
struct NumberedErrors {
  const char* not_readable;
  const char* not_valid;
  const char* no_memory;
};

constexpr NumberedErrors kStartupFileErrors{
    "ERROR 200 - unable to read startup file",
    "ERROR 210 - startup file is not valid",
    "ERROR 220 - not enough memory to build first menu",
};
constexpr NumberedErrors kLanguageFileErrors{
    "ERROR 300 - unable to read language file",
    "ERROR 310 - language file is not valid",
    "ERROR 320 - not enough memory to load translation file",
};

[[noreturn]] void FailLoad(const NumberedErrors& errors, int16_t result) {
  runtime::ClearScreen();
  switch (result) {
    case kNotReadable: runtime::PutString(errors.not_readable); break;
    case kNoMemory: runtime::PutString(errors.no_memory); break;
    // kNotValid lands here, as does any result without a case of its own.
    default: runtime::PutString(errors.not_valid); break;
  }
  runtime::ExitProgram(result);
}
}  // namespace

void FailStartupFileLoad(int16_t result) { FailLoad(kStartupFileErrors, result); }

void FailLanguageFileLoad(int16_t result) { FailLoad(kLanguageFileErrors, result); }

void FailWithMessage(MessageRef message, int status, bool wait_for_key) {
  runtime::ClearScreen();
  runtime::PutString(Message(message));
  // The wait has to come before ExitProgram, which does not return.
  if (wait_for_key) runtime::GetKey();
  runtime::ExitProgram(status);
}

}  // namespace frame
