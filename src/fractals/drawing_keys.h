#pragma once
// The key poll a figure makes between drawing steps.

namespace fractals {

// Changes the figure's colours to its other set and BannerColour with them.
using ColourSetSwitch = void (*)();

// If a key is waiting, reads it: Enter with a coprocessor switches the
// colours and then the arithmetic mode, Escape sets CalcAbort, any other key
// is dropped.
void PollDrawingKeys(ColourSetSwitch switch_colours);

}  // namespace fractals
