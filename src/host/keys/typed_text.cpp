#include "host/keys/typed_text.h"

#include "platform/pc/cp437.h"

namespace host {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The first character of `text`; the replacement character when it is not
// one of one to three bytes.
char32_t DecodeUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return lead;
  const auto follows = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
  if ((lead & 0xE0) == 0xC0 && follows(1)) return ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  if ((lead & 0xF0) == 0xE0 && follows(1) && follows(2)) {
    return ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  }
  return kReplacement;
}
}  // namespace

std::optional<pc::KeyStroke> KeyStrokeForText(std::string_view utf8) {
  if (utf8.empty()) return std::nullopt;
  const char32_t character = DecodeUtf8(utf8);
  const int code = pc::UnicodeToCp437(character);
  if (code <= 0) return std::nullopt;
  return pc::KeyForCharacter(static_cast<uint8_t>(code));
}

}  // namespace host
