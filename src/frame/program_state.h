#pragma once
// Program-wide state set during start-up; it lives for the whole run.
#include <cstdint>

#include "platform/textwin/window.h"

namespace frame {

// The result of the last file loader; on the fatal start-up paths also the
// exit status.
extern int16_t StartupStatus;

// The text screen size measured when the text-window kit started.
extern uint8_t ScreenRows;
extern uint8_t ScreenColumns;

// The full-screen window that the menus draw into.
extern textwin::TextWindow MainWindow;

// Driver and mode handed to initgraph by the graphics demonstrations: EGA
// and EGAHI once the prerequisites are accepted, also on a VGA adapter.
extern int16_t GraphicsDriver;
extern int16_t GraphicsMode;
extern int16_t GraphicsMinX;
extern int16_t GraphicsMaxX;
extern int16_t GraphicsMinY;
extern int16_t GraphicsMaxY;

// One-based row of the first main menu item.
extern int16_t MenuFirstRow;

// The one-line notice shown centred on the last row of every text menu.
inline constexpr const char* kNoticeLine = "fpdemo 1.0 - the same floating-point work on the coprocessor and the emulator";

}  // namespace frame
