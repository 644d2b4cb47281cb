#pragma once
// The closing sequence of main menu choice 5: the emblem's flight, then the
// white closing screen, which waits for a key.

namespace earthmoon {

// The whole sequence; returns with the screen in text mode.
void RunClosing();
// The emblem's flight alone from a fresh start, with the stopwatch around
// it, then back to text mode: for measuring the flight in each mode.
void RunTimedEmblemFlight();

}  // namespace earthmoon
