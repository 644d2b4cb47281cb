#pragma once
// The Earth-Moon demonstration, main menu choice 3.

namespace earthmoon {

// Runs the demonstration; returns with the screen in text mode.
void RunEarthMoon();

}  // namespace earthmoon
