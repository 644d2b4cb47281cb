#pragma once
// The tumble: the model turns and recedes on a black field with filled
// faces, one frame per pose as fast as the arithmetic allows, then a field
// of random white stars.

namespace earthmoon {

// The next tumble pose into ViewState; false after the last.
bool NextTumblePose();
void RunTumble();

}  // namespace earthmoon
