#include "demoscreen/graphics_state.h"

#include "arith/arithmetic_mode.h"

namespace demoscreen {

int16_t BannerColour = 15;
uint8_t ModeToggled = 0;

bool UsesCoprocessorColours() { return CoprocessorPresent && ArithmeticMode == kCoprocessorMode; }

}  // namespace demoscreen
