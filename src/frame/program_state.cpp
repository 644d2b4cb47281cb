/*
 * Defines the shared start-up state at zero; readers must run after the start-up steps that fill
 * it.
 */
#include "frame/program_state.h"

namespace frame {

int16_t StartupStatus = 0;
uint8_t ScreenRows = 0;
uint8_t ScreenColumns = 0;
textwin::TextWindow MainWindow{};
int16_t GraphicsDriver = 0;
int16_t GraphicsMode = 0;
int16_t GraphicsMinX = 0;
int16_t GraphicsMaxX = 0;
int16_t GraphicsMinY = 0;
int16_t GraphicsMaxY = 0;
int16_t MenuFirstRow = 0;

}  // namespace frame
