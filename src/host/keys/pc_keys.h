#pragma once
// The PC's keys that type no text, as every host names them: each host
// maps its own key names to these, and these to what the PC keyboard gives.
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/keys/host_command.h"
#include "platform/pc/keyboard.h"

namespace host {

enum class PcKey : uint8_t {
  kEnter,
  kEscape,
  kBackspace,
  kTab,
  kHome,
  kEnd,
  kUp,
  kDown,
  kLeft,
  kRight,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kF1,  // F1 to F12 in order
  kF12 = kF1 + 11,
};

// Fn, for n from 1 to 12.
constexpr PcKey FunctionKey(int n) { return static_cast<PcKey>(static_cast<int>(PcKey::kF1) + n - 1); }
// The key named "F1" to "F12".
std::optional<PcKey> FunctionKeyNamed(std::string_view name);

// The scan code and character the PC keyboard gives for `key`; Ctrl+Home
// and Ctrl+End have scan codes of their own.
pc::KeyStroke KeyStrokeFor(PcKey key, bool ctrl);

// With Num Lock off the keypad's digits (0 to 9) and its point
// (kKeypadPoint) move the cursor; its 5 does nothing.
inline constexpr int kKeypadPoint = 10;
std::optional<PcKey> KeypadNavigationKey(int digit_or_point);

// The host's own keys among these, which never reach the program: Alt+Enter
// (full screen), Ctrl+F5 (screenshot), Ctrl+F11 and Ctrl+F12 (a slower or
// faster machine). The Pause key, which the PC has not as a keystroke,
// pauses in every host.
std::optional<HostCommand> HostCommandFor(PcKey key, bool ctrl, bool alt);

}  // namespace host
