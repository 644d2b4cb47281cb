#pragma once
#include "platform/pc/keyboard.h"

namespace runtime {

// An extended key: character 0, or E0h with a scan code (the grey keys of an
// enhanced keyboard; E0h without a scan code is the character itself).
inline bool IsExtendedStroke(pc::KeyStroke stroke) {
  return stroke.character == 0 || (stroke.character == 0xE0 && stroke.scan_code != 0);
}

}  // namespace runtime
