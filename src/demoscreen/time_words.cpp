#include "demoscreen/time_words.h"

#include "arith/arithmetic_mode.h"
#include "frame/language_file.h"

namespace demoscreen {

namespace {
constexpr frame::MessageRef kTimeHeading = 59;
constexpr frame::MessageRef kCoprocessorModeName = 60;
constexpr frame::MessageRef kEmulationModeName = 61;
}  // namespace

const char* TimeHeading() { return frame::Message(kTimeHeading); }

const char* TimedModeName() {
  return frame::Message(ArithmeticMode == kCoprocessorMode ? kCoprocessorModeName : kEmulationModeName);
}

}  // namespace demoscreen
