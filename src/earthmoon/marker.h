#pragma once
// The small white marker that moves along its path over the picture, on the
// active page, putting back the picture it covered two frames earlier.

namespace earthmoon {

// Saves the picture under the next path point, draws the marker there (or
// waits 10 ms at an empty point) and moves on along the path.
void StepMarker();
// Puts back the picture under the point drawn on this page two frames ago.
void RestoreMarker();

}  // namespace earthmoon
