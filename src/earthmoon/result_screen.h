#pragma once
// The end of the demonstration: the time panel on the clean picture, the
// prompt, and the marker moving on until a key is pressed.

namespace earthmoon {

inline constexpr int kEarthMoonDemonstration = 13;

void ShowEarthMoonResult();
// The panel with the elapsed time in the mode at the end of the run, and
// without a coprocessor the line with its note at the top.
void DrawTimePanel(int demonstration);

}  // namespace earthmoon
