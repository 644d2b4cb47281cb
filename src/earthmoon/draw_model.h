#pragma once
// Drawing the model at the pose in ViewState, farther hull first, and the
// Escape test between the drawing steps.

namespace earthmoon {

// The value the run's return point receives when Escape abandons it.
inline constexpr int kEscapePressed = 27;

void DrawModel();
// Reads a waiting key; Escape abandons the run to its return point, any
// other key is dropped.
void CheckEscape();

}  // namespace earthmoon
