#include "host/window/key_mapping.h"

namespace host {

namespace {
std::optional<PcKey> NamedKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return PcKey::kEnter;
    case SDLK_ESCAPE: return PcKey::kEscape;
    case SDLK_BACKSPACE: return PcKey::kBackspace;
    case SDLK_TAB: return PcKey::kTab;
    case SDLK_HOME: return PcKey::kHome;
    case SDLK_END: return PcKey::kEnd;
    case SDLK_UP: return PcKey::kUp;
    case SDLK_DOWN: return PcKey::kDown;
    case SDLK_LEFT: return PcKey::kLeft;
    case SDLK_RIGHT: return PcKey::kRight;
    case SDLK_PAGEUP: return PcKey::kPageUp;
    case SDLK_PAGEDOWN: return PcKey::kPageDown;
    case SDLK_INSERT: return PcKey::kInsert;
    case SDLK_DELETE: return PcKey::kDelete;
    default: break;
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) {
    return FunctionKey(1 + (code - SDLK_F1));
  }
  return std::nullopt;
}

// The keypad types digits with Num Lock on (through text input) and moves
// the cursor with it off.
std::optional<PcKey> KeypadKey(SDL_Keycode code) {
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return KeypadNavigationKey(1 + (code - SDLK_KP_1));
  if (code == SDLK_KP_0) return KeypadNavigationKey(0);
  if (code == SDLK_KP_PERIOD) return KeypadNavigationKey(kKeypadPoint);
  return std::nullopt;
}
}  // namespace

std::optional<PcKey> PcKeyForKeyDown(const SDL_Keysym& key) {
  const std::optional<PcKey> named = NamedKey(key.sym);
  if (named || (key.mod & KMOD_NUM)) return named;
  return KeypadKey(key.sym);
}

}  // namespace host
