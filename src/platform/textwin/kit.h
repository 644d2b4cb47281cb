#pragma once
// Starting and ending the text-window kit as a whole.

namespace textwin {

// Deletes every window, restores the screen and the cursor saved when the kit
// started, and ends the program with `status`.
[[noreturn]] void CloseDown(int status);

// Forgets every window and the kit's start without drawing anything: the
// state of a fresh program, for the host before it starts one.
void ResetKit();

}  // namespace textwin
