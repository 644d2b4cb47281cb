#pragma once
// The fractal submenu of main menu choice 2.

namespace fractals {

// Shows the submenu and runs the chosen figures until its exit entry.
void RunFractalMenu();
// Draws the submenu in MainWindow and returns the chosen entry's code:
// 2 Hilbert curve, 3 tree, 4 twin dragon, 5 fern, 6 Julia set, 99 back.
int SelectFractal();

}  // namespace fractals
