#pragma once
// Pieces of key scripts that walk fpdemo's menus, with no blank at either
// end: join them with a blank.
#include <string>

namespace fpdemo_test {

// Moves a menu's bar from its first entry down to `entry` and picks it.
std::string MenuChoice(int entry);

// Keys from the language selection (English) past the coprocessor notice
// (any key, or Enter without a coprocessor; the notices differ only in the
// text shown) to the main menu's calculations, or its fractals.
std::string ToCalcMenu();
std::string ToFractalMenu();

}  // namespace fpdemo_test
