#include "host/web/dom_keys.h"

#include "host/keys/pc_keys.h"
#include "host/keys/typed_text.h"
#include "host/text/utf8.h"

namespace host {

namespace {
struct NamedCode {
  std::string_view code;
  PcKey key;
};

constexpr NamedCode kNamedCodes[] = {
    {"Enter", PcKey::kEnter},       {"NumpadEnter", PcKey::kEnter}, {"Escape", PcKey::kEscape},
    {"Backspace", PcKey::kBackspace}, {"Tab", PcKey::kTab},       {"Home", PcKey::kHome},
    {"End", PcKey::kEnd},           {"ArrowUp", PcKey::kUp},       {"ArrowDown", PcKey::kDown},
    {"ArrowLeft", PcKey::kLeft},    {"ArrowRight", PcKey::kRight}, {"PageUp", PcKey::kPageUp},
    {"PageDown", PcKey::kPageDown}, {"Insert", PcKey::kInsert},    {"Delete", PcKey::kDelete},
};

// "Numpad0" to "Numpad9" and "NumpadDecimal", which move the cursor with Num
// Lock off and type with it on.
std::optional<PcKey> KeypadKey(std::string_view code) {
  if (code == "NumpadDecimal") return KeypadNavigationKey(kKeypadPoint);
  constexpr std::string_view kPrefix = "Numpad";
  if (!code.starts_with(kPrefix) || code.size() != kPrefix.size() + 1) return std::nullopt;
  const char digit = code.back();
  if (digit < '0' || digit > '9') return std::nullopt;
  return KeypadNavigationKey(digit - '0');
}

std::optional<PcKey> NamedKey(const DomKey& key) {
  for (const NamedCode& named : kNamedCodes) {
    if (named.code == key.code) return named.key;
  }
  if (std::optional<PcKey> function = FunctionKeyNamed(key.code)) return function;
  if (!(key.flags & kDomNumLock)) return KeypadKey(key.code);
  return std::nullopt;
}

// One character: one UTF-8 sequence, where named keys have longer names.
bool OneCharacter(std::string_view key) { return !key.empty() && DecodeUtf8(key).length == key.size(); }
}  // namespace

std::optional<HostCommand> HostCommandForDomKey(const DomKey& key) {
  if (key.code == "Pause") return HostCommand::kPause;
  const std::optional<PcKey> named = NamedKey(key);
  if (!named || (key.flags & kDomMeta)) return std::nullopt;
  return HostCommandFor(*named, key.flags & kDomCtrl, key.flags & kDomAlt);
}

std::optional<pc::KeyStroke> KeyStrokeForDomKey(const DomKey& key) {
  const bool shortcut = (key.flags & (kDomCtrl | kDomAlt | kDomMeta)) && !(key.flags & kDomAltGraph);
  if (std::optional<PcKey> named = NamedKey(key)) {
    // Meta's shortcuts belong to the system and the browser.
    if (key.flags & kDomMeta) return std::nullopt;
    return KeyStrokeFor(*named, key.flags & kDomCtrl);
  }
  if (shortcut || !OneCharacter(key.key)) return std::nullopt;
  return KeyStrokeForText(key.key);
}

}  // namespace host
