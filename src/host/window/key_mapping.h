#pragma once
// PC keystrokes for the keys a user presses in the window that are not
// text (typed text: host/keys/typed_text.h).
#include <SDL.h>

#include <optional>

#include "host/keys/pc_keys.h"

namespace host {

// The PC key of a key pressed that is not text: Enter, Escape, the editing
// and cursor keys, the function keys, and the keypad's navigation keys with
// Num Lock off.
std::optional<PcKey> PcKeyForKeyDown(const SDL_Keysym& key);

}  // namespace host
