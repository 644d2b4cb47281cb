#pragma once
// Graphics mode as the demonstrations enter it.

namespace demoscreen {

// initgraph with the program's driver and mode; the screen bounds reread.
void EnterGraphics();

}  // namespace demoscreen
