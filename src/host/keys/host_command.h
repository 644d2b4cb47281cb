#pragma once
// The commands a user gives the host itself, by key or button.

namespace host {

// The keys and buttons that act on the host itself, never on the program.
enum class HostCommand {
  kPause,          // freezes the PC until any key is pressed and released
  kSlowerMachine,  // the next slower machine model, if there is one
  kFasterMachine,  // the next faster machine model, if there is one
  kFullScreen,     // between the window and the whole display, and back
  kScreenshot,     // saves the picture shown
};

}  // namespace host
