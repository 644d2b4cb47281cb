/*
 * Turns key script text into the tokens that the headless host consumes. ParseKeyScript cuts the
 * text at blanks and ParseToken classifies each piece, trying the snapshot words, then the
 * prefixed amounts, the named keys, F1 to F10 and at last a single character. The first piece that
 * fits none of these ends parsing with an error.
 */
#include "host/key_script.h"

#include <charconv>
#include <optional>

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

std::optional<uint64_t> Number(std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: "12x" stops before the end, "-1" is refused because the type is
  // unsigned, and a value beyond 64 bits sets error.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::optional<pc::KeyStroke> FunctionKey(std::string_view token) {
  // A lone "F" is left for CharacterKey, which types the letter.
  if (token.size() < 2 || token[0] != 'F') return std::nullopt;
  const std::optional<uint64_t> n = Number(token.substr(1));
  if (!n || *n < 1 || *n > 10) return std::nullopt;
  // F1 to F10 are taken as consecutive scan codes, so F3 is kScanF1 + 2.
  return pc::KeyStroke{static_cast<uint8_t>(pc::kScanF1 + *n - 1), 0};
}

// One character, as UTF-8, that code page 437 has.
std::optional<pc::KeyStroke> CharacterKey(std::string_view token) {
  // Needs a token of at least one byte, which ParseKeyScript's splitting guarantees.
  const auto lead = static_cast<unsigned char>(token[0]);
  // The lead byte gives the sequence length. A continuation byte, 0x80 to 0xBF, cannot start a
  // character and gives 0.
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || token.size() != length) return std::nullopt;
  // The mask keeps the lead byte's payload bits. For C3 A9 it is 0x1F, leaving 3; the loop then
  // forms 3 << 6 | 0x29 = 0xE9, the letter é.
  char32_t character = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(token[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    character = (character << 6) | (next & 0x3F);
  }
  const int code = pc::UnicodeToCp437(character);
  if (code <= 0) return std::nullopt;
  return pc::KeyForCharacter(static_cast<uint8_t>(code));
}

std::optional<ScriptToken> ParseToken(std::string_view token) {
  if (token == "snap") return ScriptToken{ScriptToken::Kind::kSnap, {}, 0};
  if (token == "snap-now") return ScriptToken{ScriptToken::Kind::kSnapNow, {}, 0};
  for (auto [prefix, kind] : {std::pair{std::string_view("poll:"), ScriptToken::Kind::kPoll},
                              std::pair{std::string_view("delay:"), ScriptToken::Kind::kDelay},
                              std::pair{std::string_view("page:"), ScriptToken::Kind::kPage}}) {
    if (token.starts_with(prefix)) {
      const std::optional<uint64_t> amount = Number(token.substr(prefix.size()));
      // A known prefix with a bad amount, such as "poll:", is rejected here and not tried as a
      // key.
      if (!amount) return std::nullopt;
      return ScriptToken{kind, {}, *amount};
    }
  }
  for (const NamedKey& named : kNamedKeys) {
    if (token == named.name) return ScriptToken{ScriptToken::Kind::kKey, named.key, 0};
  }
  std::optional<pc::KeyStroke> key = FunctionKey(token);
  if (!key) key = CharacterKey(token);
  if (!key) return std::nullopt;
  return ScriptToken{ScriptToken::Kind::kKey, *key, 0};
}
}  // namespace

bool ParseKeyScript(std::string_view script, std::vector<ScriptToken>& tokens, std::string& error) {
  tokens.clear();
  std::size_t position = 0;
  while (position < script.size()) {
    const std::size_t start = script.find_first_not_of(" \t\n", position);
    if (start == std::string_view::npos) break;
    const std::size_t stop = script.find_first_of(" \t\n", start);
    // For the last token stop may be npos; the huge length that results is cut by substr to the
    // end of the script.
    const std::string_view token = script.substr(start, stop - start);
    const std::optional<ScriptToken> parsed = ParseToken(token);
    if (!parsed) {
      error = "unknown key script token '" + std::string(token) + "'";
      return false;
    }
    tokens.push_back(*parsed);
    position = stop == std::string_view::npos ? script.size() : stop;
  }
  return true;
}

}  // namespace host
