#pragma once
// Graphics mode as the demonstrations enter it.

namespace demoscreen {

// initgraph with the program's driver and mode, which take back what it
// gives; the screen bounds keep the values of start-up.
void InitGraphics();
// InitGraphics, then the screen bounds reread from the library.
void EnterGraphics();

}  // namespace demoscreen
