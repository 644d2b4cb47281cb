#include "demoscreen/coprocessor_note.h"

namespace demoscreen {

const char* CoprocessorNote(int n) {
  if (n < 1 || n > kNotedDemonstrations) return "";
  return frame::Message(CoprocessorNoteTable[n - 1]);
}

}  // namespace demoscreen
