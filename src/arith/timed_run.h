#pragma once
// The flag that stops a timed run: set by Escape at a key poll, in the
// calculations, the graphics figures and the Earth-Moon demonstration alike;
// each run clears it before it starts timing.
#include <cstdint>

extern uint8_t CalcAbort;
