#pragma once
// The calculation submenu: seven calculations and an entry that returns to
// the main menu.
#include <cstdint>

namespace calc {

// Main menu choice 4: returns when the user picks the exit entry.
void RunCalculationMenu();
// Draws the submenu into MainWindow and returns the code of the entry chosen.
int16_t SelectCalculation();

}  // namespace calc
