#pragma once
// The display adapter and the coprocessor, checked before the main window.
namespace frame {

// True to go on; false to end the program with exit status 0 (refused
// display, or Escape at the no-coprocessor notice).
bool CheckPrerequisites();

}  // namespace frame
