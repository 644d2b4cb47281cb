#pragma once
// PC keystrokes for the keys a user presses in the window.
#include <SDL.h>

#include <optional>

#include "platform/pc/keyboard.h"

namespace host {

// A key that is not text: Enter, Escape, editing and cursor keys, function
// keys and the keypad's navigation keys, with the scan codes and characters
// a PC keyboard gives (Ctrl+Home and Ctrl+End have their own scan codes).
std::optional<pc::KeyStroke> KeyStrokeForKeyDown(const SDL_Keysym& key);

// The keystroke for one typed character (UTF-8 text of one character), in
// code page 437; nothing for characters the PC cannot type.
std::optional<pc::KeyStroke> KeyStrokeForText(const char* utf8);

}  // namespace host
