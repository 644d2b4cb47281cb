#include "frame/menu_targets.h"

#include "applist/applications_list.h"
#include "calc/calc_menu.h"
#include "fractals/fractal_menu.h"

namespace frame {

bool RunMenuTarget(int choice) {
  switch (choice) {
    case 1: applist::ShowApplicationsList(); return true;
    case 2: fractals::RunFractalMenu(); return true;
    // 3 Earth-Moon is not built yet: back to the menu.
    case 4: calc::RunCalculationMenu(); return true;
    case 5: return false;
    default: return true;
  }
}

}  // namespace frame
