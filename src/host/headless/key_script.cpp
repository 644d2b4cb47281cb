#include "host/headless/key_script.h"

#include <optional>

#include "host/keys/pc_keys.h"
#include "host/keys/typed_text.h"
#include "host/text/decimal_number.h"
#include "host/text/utf8.h"
#include "host/text/visible_quote.h"

namespace host {

namespace {
struct NamedKey {
  std::string_view name;
  PcKey key;
  bool ctrl = false;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", PcKey::kEnter}, {"Esc", PcKey::kEscape},   {"Tab", PcKey::kTab},
    {"Backspace", PcKey::kBackspace},
    {"Up", PcKey::kUp},       {"Down", PcKey::kDown},    {"Left", PcKey::kLeft}, {"Right", PcKey::kRight},
    {"Home", PcKey::kHome},   {"End", PcKey::kEnd},      {"PgUp", PcKey::kPageUp}, {"PgDn", PcKey::kPageDown},
    {"C-Home", PcKey::kHome, true}, {"C-End", PcKey::kEnd, true},
};

// What separates tokens: the blanks of any text file, CR LF line ends included.
constexpr std::string_view kSeparators = " \t\n\r\v\f";

// One character, as UTF-8, that code page 437 has.
std::optional<pc::KeyStroke> CharacterKey(std::string_view token) {
  if (DecodeUtf8(token).length != token.size()) return std::nullopt;
  return KeyStrokeForText(token);
}

// A token of the script, or the reason it is refused.
struct ParsedToken {
  std::optional<ScriptToken> token;
  std::string error{};
};

ParsedToken ParseToken(std::string_view token) {
  if (token == "snap") return {ScriptToken{ScriptToken::Kind::kSnap, {}, 0}};
  if (token == "snap-now") return {ScriptToken{ScriptToken::Kind::kSnapNow, {}, 0}};
  for (auto [prefix, kind] : {std::pair{std::string_view("poll:"), ScriptToken::Kind::kPoll},
                              std::pair{std::string_view("delay:"), ScriptToken::Kind::kDelay},
                              std::pair{std::string_view("page:"), ScriptToken::Kind::kPage}}) {
    if (!token.starts_with(prefix)) continue;
    const DecimalNumber amount = ParseDecimal(token.substr(prefix.size()), kLongestHold);
    if (amount.status == DecimalNumber::Status::kValid) return {ScriptToken{kind, {}, amount.value}};
    if (amount.status == DecimalNumber::Status::kTooLarge) {
      return {std::nullopt, "the hold " + VisiblyQuoted(token) + " is too long: " + std::string(prefix) +
                                " takes at most " + std::to_string(kLongestHold)};
    }
    break;
  }
  if (token == "Space") return {ScriptToken{ScriptToken::Kind::kKey, pc::KeyForCharacter(' '), 0}};
  for (const NamedKey& named : kNamedKeys) {
    if (token == named.name) return {ScriptToken{ScriptToken::Kind::kKey, KeyStrokeFor(named.key, named.ctrl), 0}};
  }
  if (std::optional<PcKey> function = FunctionKeyNamed(token)) {
    return {ScriptToken{ScriptToken::Kind::kKey, KeyStrokeFor(*function, false), 0}};
  }
  const std::optional<pc::KeyStroke> key = CharacterKey(token);
  if (!key) return {std::nullopt, "unknown key script token " + VisiblyQuoted(token)};
  return {ScriptToken{ScriptToken::Kind::kKey, *key, 0}};
}
}  // namespace

bool ParseKeyScript(std::string_view script, std::vector<ScriptToken>& tokens, std::string& error) {
  tokens.clear();
  for (std::size_t start = script.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    const std::size_t stop = script.find_first_of(kSeparators, start);
    ParsedToken parsed = ParseToken(script.substr(start, stop - start));
    if (!parsed.token) {
      error = std::move(parsed.error);
      return false;
    }
    tokens.push_back(*parsed.token);
    start = script.find_first_not_of(kSeparators, stop);
  }
  return true;
}

}  // namespace host
