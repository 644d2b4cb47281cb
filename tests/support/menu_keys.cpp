#include "support/menu_keys.h"

namespace fpdemo_test {

std::string MenuChoice(int entry) {
  std::string keys;
  for (int i = 0; i < entry; ++i) keys += "Down ";
  return keys + "Enter";
}

std::string ToCalcMenu() { return "E Enter " + MenuChoice(3); }

std::string ToFractalMenu() { return "E Enter " + MenuChoice(1); }

}  // namespace fpdemo_test
