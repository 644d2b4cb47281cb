/*
 * Maps a main menu choice to its demonstration: only choice 5 returns false, after running the
 * closing part, and an unlisted number simply leads back to the menu.
 */
#include "spine/menu_targets.h"

#include "applist/applications_list.h"
#include "calc/calc_menu.h"
#include "earthmoon/closing/run_closing.h"
#include "earthmoon/run_earthmoon.h"
#include "fractals/fractal_menu.h"

namespace spine {

bool RunMenuTarget(int choice) {
  switch (choice) {
    case 1: applist::ShowApplicationsList(); return true;
    case 2: fractals::RunFractalMenu(); return true;
    case 3: earthmoon::RunEarthMoon(); return true;
    case 4: calc::RunCalculationMenu(); return true;
    case 5: earthmoon::RunClosing(); return false;
    default: return true;
  }
}

}  // namespace spine
