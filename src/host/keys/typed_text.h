#pragma once
// The PC keystroke for a character a user types, whichever host took it.
#include <optional>
#include <string_view>

#include "platform/pc/keyboard.h"

namespace host {

// The keystroke for one typed character (the UTF-8 text of one character)
// in code page 437, with the scan code of its key on a US keyboard; nothing
// for characters the PC cannot type.
std::optional<pc::KeyStroke> KeyStrokeForText(std::string_view utf8);

}  // namespace host
