/*
 * Splits keyboard input between two SDL sources: key-down events for keys that produce no text,
 * and text input for characters. A key-down that yields nothing here is left for the text path,
 * which decodes the UTF-8, converts it to code page 437 and looks up the keystroke. Keeping the
 * two apart stops one press from being typed twice.
 */
#include "host/window/key_mapping.h"

#include "platform/pc/cp437.h"

namespace host {

namespace {
// Character 0 marks a key that has a scan code but no character.
pc::KeyStroke Extended(uint8_t scan) { return {scan, 0}; }

std::optional<pc::KeyStroke> FunctionKey(SDL_Keycode code) {
  // The scan codes of F1 to F10 are consecutive, so F3 is kScanF1 + 2; F11 and F12 have constants
  // of their own.
  if (code >= SDLK_F1 && code <= SDLK_F10) return Extended(static_cast<uint8_t>(pc::kScanF1 + (code - SDLK_F1)));
  if (code == SDLK_F11) return Extended(pc::kScanF11);
  if (code == SDLK_F12) return Extended(pc::kScanF12);
  return std::nullopt;
}

// The keypad types digits with Num Lock on (through text input) and moves
// the cursor with it off.
std::optional<pc::KeyStroke> KeypadNavigation(SDL_Keycode code, bool ctrl) {
  switch (code) {
    case SDLK_KP_7: return Extended(ctrl ? pc::kScanCtrlHome : pc::kScanHome);
    case SDLK_KP_8: return Extended(pc::kScanUp);
    case SDLK_KP_9: return Extended(pc::kScanPgUp);
    case SDLK_KP_4: return Extended(pc::kScanLeft);
    case SDLK_KP_6: return Extended(pc::kScanRight);
    case SDLK_KP_1: return Extended(ctrl ? pc::kScanCtrlEnd : pc::kScanEnd);
    case SDLK_KP_2: return Extended(pc::kScanDown);
    case SDLK_KP_3: return Extended(pc::kScanPgDn);
    case SDLK_KP_0: return Extended(pc::kScanInsert);
    case SDLK_KP_PERIOD: return Extended(pc::kScanDelete);
    default: return std::nullopt;
  }
}

// Decodes the first character only, from sequences of up to three bytes. Each following byte is
// checked for the terminating NUL before the next is read, so a cut-off sequence does not run past
// the end.
uint32_t DecodeUtf8(const char* text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text);
  if (s[0] < 0x80) return s[0];
  // The bytes C3 A9 give 0x03 << 6 | 0x29 = 0xE9, an e with an acute accent.
  if ((s[0] & 0xE0) == 0xC0 && s[1]) return ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
  if ((s[0] & 0xF0) == 0xE0 && s[1] && s[2]) return ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
  // Four-byte sequences and malformed starts end up as the replacement character.
  return 0xFFFD;
}
}  // namespace

std::optional<pc::KeyStroke> KeyStrokeForKeyDown(const SDL_Keysym& key) {
  const bool ctrl = key.mod & KMOD_CTRL;
  switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return pc::KeyStroke{pc::kScanEnter, 13};
    case SDLK_ESCAPE: return pc::KeyStroke{pc::kScanEscape, 27};
    case SDLK_BACKSPACE: return pc::KeyStroke{pc::kScanBackspace, 8};
    case SDLK_TAB: return pc::KeyStroke{pc::kScanTab, 9};
    case SDLK_HOME: return Extended(ctrl ? pc::kScanCtrlHome : pc::kScanHome);
    case SDLK_END: return Extended(ctrl ? pc::kScanCtrlEnd : pc::kScanEnd);
    case SDLK_UP: return Extended(pc::kScanUp);
    case SDLK_DOWN: return Extended(pc::kScanDown);
    case SDLK_LEFT: return Extended(pc::kScanLeft);
    case SDLK_RIGHT: return Extended(pc::kScanRight);
    case SDLK_PAGEUP: return Extended(pc::kScanPgUp);
    case SDLK_PAGEDOWN: return Extended(pc::kScanPgDn);
    case SDLK_INSERT: return Extended(pc::kScanInsert);
    case SDLK_DELETE: return Extended(pc::kScanDelete);
    default: break;
  }
  if (auto f = FunctionKey(key.sym)) return f;
  // With Num Lock on, the keypad digits arrive as text, and mapping them here too would type them
  // twice.
  if (!(key.mod & KMOD_NUM)) return KeypadNavigation(key.sym, ctrl);
  return std::nullopt;
}

std::optional<pc::KeyStroke> KeyStrokeForText(const char* utf8) {
  const uint32_t character = DecodeUtf8(utf8);
  if (character == ' ') return pc::KeyStroke{pc::kScanSpace, ' '};
  const int code = pc::UnicodeToCp437(character);
  // Tested before the cast, which would turn -1 into the valid byte 255.
  if (code <= 0) return std::nullopt;
  return pc::KeyForCharacter(static_cast<uint8_t>(code));
}

}  // namespace host
