#pragma once
// The line of a graphics end screen that, without a coprocessor, names the
// coprocessor note in place of the second time.

namespace demoscreen {

// Messages 60, " ", 63, " ", the note of demonstration n and message 64,
// white, centred across the screen at row y.
void ShowCoprocessorNoteLine(int n, int y);

}  // namespace demoscreen
