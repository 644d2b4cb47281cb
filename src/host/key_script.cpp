#include "host/key_script.h"

#include <optional>

#include "host/decimal_number.h"
#include "host/utf8.h"
#include "host/visible_quote.h"
#include "platform/pc/cp437.h"

namespace host {

namespace {
struct NamedKey {
  std::string_view name;
  pc::KeyStroke key;
};

// Names match exactly, including case. Keys that type no character carry 0 as their second value.
// F11 and F12 are listed because FunctionKey stops at F10.
constexpr NamedKey kNamedKeys[] = {
    {"Enter", {pc::kScanEnter, 13}},  {"Esc", {pc::kScanEscape, 27}},
    {"Space", {pc::kScanSpace, ' '}}, {"Tab", {pc::kScanTab, 9}},
    {"Backspace", {pc::kScanBackspace, 8}},
    {"Up", {pc::kScanUp, 0}},         {"Down", {pc::kScanDown, 0}},
    {"Left", {pc::kScanLeft, 0}},     {"Right", {pc::kScanRight, 0}},
    {"Home", {pc::kScanHome, 0}},     {"End", {pc::kScanEnd, 0}},
    {"PgUp", {pc::kScanPgUp, 0}},     {"PgDn", {pc::kScanPgDn, 0}},
    {"C-Home", {pc::kScanCtrlHome, 0}}, {"C-End", {pc::kScanCtrlEnd, 0}},
    {"F11", {pc::kScanF11, 0}},       {"F12", {pc::kScanF12, 0}},
};

// What separates tokens: the blanks of any text file, CR LF line ends included.
constexpr std::string_view kSeparators = " \t\n\r\v\f";

std::optional<pc::KeyStroke> FunctionKey(std::string_view token) {
  if (token[0] != 'F') return std::nullopt;
  const DecimalNumber n = ParseDecimal(token.substr(1), 10);
  if (n.status != DecimalNumber::Status::kValid || n.value < 1) return std::nullopt;
  return pc::KeyStroke{static_cast<uint8_t>(pc::kScanF1 + n.value - 1), 0};
}

// One character, as UTF-8, that code page 437 has.
std::optional<pc::KeyStroke> CharacterKey(std::string_view token) {
  const Utf8Character decoded = DecodeUtf8(token);
  if (decoded.length != token.size()) return std::nullopt;
  const int code = pc::UnicodeToCp437(decoded.character);
  if (code <= 0) return std::nullopt;
  return pc::KeyForCharacter(static_cast<uint8_t>(code));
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
  for (const NamedKey& named : kNamedKeys) {
    if (token == named.name) return {ScriptToken{ScriptToken::Kind::kKey, named.key, 0}};
  }
  std::optional<pc::KeyStroke> key = FunctionKey(token);
  if (!key) key = CharacterKey(token);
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
