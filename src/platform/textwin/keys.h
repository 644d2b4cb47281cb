#pragma once
// The kit's keyboard read. An ordinary key gives its character code; an
// extended key gives a key number in the high byte and 0 in the low byte.
//
// Key numbers, by BIOS scan code:
//   keypad block       Home 8Ah  Left 8Bh   End 8Ch   Up 8Dh   Down 8Eh
//                      PgUp 9Ah  Right 9Bh  PgDn 9Ch  Insert 9Dh  Delete 9Eh
//   with Ctrl (+20h)   Ctrl+Home AAh  Ctrl+Left ABh  Ctrl+End ACh
//                      Ctrl+PgUp BAh  Ctrl+Right BBh  Ctrl+PgDn BCh
//   function keys      F1-F10 C1h-CAh, F11 CBh, F12 CCh
//   any other          its scan code AND 7Fh (below 80h, apart from the above)
#include <cstdint>

#include "platform/pc/keyboard.h"

namespace textwin {

using KeyCode = uint16_t;

inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyTab = 9;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyEscape = 27;

inline constexpr KeyCode kKeyHome = 0x8A00;
inline constexpr KeyCode kKeyLeft = 0x8B00;
inline constexpr KeyCode kKeyEnd = 0x8C00;
inline constexpr KeyCode kKeyUp = 0x8D00;
inline constexpr KeyCode kKeyDown = 0x8E00;
inline constexpr KeyCode kKeyPgUp = 0x9A00;
inline constexpr KeyCode kKeyRight = 0x9B00;
inline constexpr KeyCode kKeyPgDn = 0x9C00;
inline constexpr KeyCode kKeyInsert = 0x9D00;
inline constexpr KeyCode kKeyDelete = 0x9E00;
inline constexpr KeyCode kKeyCtrlHome = 0xAA00;
inline constexpr KeyCode kKeyCtrlLeft = 0xAB00;
inline constexpr KeyCode kKeyCtrlEnd = 0xAC00;
inline constexpr KeyCode kKeyCtrlPgUp = 0xBA00;
inline constexpr KeyCode kKeyCtrlRight = 0xBB00;
inline constexpr KeyCode kKeyCtrlPgDn = 0xBC00;
inline constexpr KeyCode kKeyF1 = 0xC100;  // F2 to F10 follow: kKeyF1 + (n - 1) * 0x100
inline constexpr KeyCode kKeyF11 = 0xCB00;
inline constexpr KeyCode kKeyF12 = 0xCC00;

// The code of one keystroke of the BIOS queue. A stroke is extended when its
// character is 0, or E0h with a scan code (the grey keys of an enhanced
// keyboard).
KeyCode KeyCodeFromStroke(pc::KeyStroke stroke);

// Waits for a key and removes it from the queue.
KeyCode ReadKey();
// Whether a key is waiting; the key stays in the queue.
bool KeyWaiting();

}  // namespace textwin
