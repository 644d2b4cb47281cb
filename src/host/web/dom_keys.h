#pragma once
// PC keystrokes for the key events of a web page. Keys that type no text are
// taken by their physical key (KeyboardEvent.code), so that they act as on
// the PC whatever the layout; text by the character the layout types
// (KeyboardEvent.key), as the window takes it.
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/keys/host_command.h"
#include "platform/pc/keyboard.h"

namespace host {

// The modifier and state flags the page sends with a key (page/input.js).
enum DomKeyFlag : uint32_t {
  kDomShift = 1,
  kDomCtrl = 2,
  kDomAlt = 4,
  kDomMeta = 8,
  kDomAltGraph = 16,
  kDomRepeat = 32,
  kDomNumLock = 64,
};

struct DomKey {
  std::string_view code;  // "KeyA", "Enter", "Numpad7", "F12"
  std::string_view key;   // "a", "Enter", "Home", "Dead"
  uint32_t flags = 0;
};

// The keystroke for a key pressed, if the PC has one; none for modifiers,
// keys the PC lacks, anything with Meta, and characters with Ctrl or Alt
// (shortcuts; AltGr's characters are text).
std::optional<pc::KeyStroke> KeyStrokeForDomKey(const DomKey& key);

// The host's command for one of its own keys: Pause (with any modifier),
// Alt+Enter, Ctrl+F5, Ctrl+F11, Ctrl+F12.
std::optional<HostCommand> HostCommandForDomKey(const DomKey& key);

}  // namespace host
