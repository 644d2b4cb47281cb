#pragma once
// The drawing routines of the 16-colour planar modes, programmed through the
// EGA/VGA graphics controller on the drawing page.

namespace gkit {

// Drawing page at A000h, 80 bytes per line, the planar routines installed.
void InstallPlanarRoutines();

}  // namespace gkit
