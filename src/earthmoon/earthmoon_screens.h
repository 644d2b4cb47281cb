#pragma once
// The fixed screens of the Earth-Moon demonstration: the mode screen and
// the frame around the animation area.
#include <cstdint>
#include <span>

#include "frame/language_file.h"

namespace earthmoon {

// With a coprocessor: explains the choice and switches the arithmetic mode
// on "1" or "2". True when the user pressed Escape instead.
bool EarthMoonModeScreen();

// The largest graphics text width among the messages.
int16_t WidestMessagePixels(std::span<const frame::MessageRef> messages);

// Title, labels, notice line and the white frame, on the active page.
void DrawEarthMoonFrame();
// The Escape hint under the title and, with a coprocessor, the mode banner.
void DrawEarthMoonLabels();

}  // namespace earthmoon
