#pragma once
// The end screen of a graphics demonstration, and the mode switch made
// while a figure is drawn.

namespace fractals {

// The time line in BannerColour (unless the mode was switched during the
// drawing) and, without a coprocessor, the note line; n is the
// demonstration number.
void ShowTimeLines(int n);
// Unless Escape ended the drawing: the time lines, the prompt, and a wait
// for any key.
void FinishDemonstration(int n);
// Switches to the other arithmetic mode and shows its banner in
// BannerColour, which the caller has set to the new mode's colour.
void ToggleModeDuringDrawing();

}  // namespace fractals
