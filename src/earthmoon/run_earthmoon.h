#pragma once
// The Earth-Moon demonstration, main menu choice 3.

namespace earthmoon {

// Runs the demonstration; returns with the screen in text mode.
void RunEarthMoon();
// A run in the arithmetic mode in force without the mode screen, with the
// stopwatch around the tumble phase alone (its floating-point work), then
// the close-down: for measuring the tumble in each mode.
void RunTimedTumble();

}  // namespace earthmoon
