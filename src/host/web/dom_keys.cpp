#include "host/web/dom_keys.h"

#include <charconv>

#include "host/keys/pc_keys.h"
#include "host/keys/typed_text.h"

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

// "F1" to "F12".
std::optional<PcKey> FunctionKeyNamed(std::string_view code) {
  if (!code.starts_with('F')) return std::nullopt;
  int number = 0;
  const char* end = code.data() + code.size();
  const auto [last, error] = std::from_chars(code.data() + 1, end, number);
  if (error != std::errc() || last != end || number < 1 || number > 12) return std::nullopt;
  return FunctionKey(number);
}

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
bool OneCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return key.size() == length;
}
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
