#pragma once
// The demonstrations behind the main menu's choices.
namespace spine {

// Runs the demonstration of main menu choice 1 to 5 and returns with the
// screen in text mode; false once the user chose to leave the program.
bool RunMenuTarget(int choice);

}  // namespace spine
