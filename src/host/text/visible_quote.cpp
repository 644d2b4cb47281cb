#include "host/text/visible_quote.h"

#include <cstdio>

#include "host/text/utf8.h"

namespace host {

namespace {
struct CharacterRange {
  char32_t first;
  char32_t last;
};

// Characters beyond ASCII that show as nothing or as a blank.
constexpr CharacterRange kInvisible[] = {
    {0x80, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},     {0x61C, 0x61C},     {0x115F, 0x1160},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF9, 0xFFFB},   {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool Invisible(char32_t character) {
  for (const CharacterRange& range : kInvisible) {
    if (character >= range.first && character <= range.last) return true;
  }
  return false;
}

void AppendEscape(std::string& out, const char* format, unsigned value) {
  char escape[16];
  std::snprintf(escape, sizeof escape, format, value);
  out += escape;
}
}  // namespace

std::string VisiblyQuoted(std::string_view text) {
  std::string out = "'";
  while (!text.empty()) {
    const Utf8Character decoded = DecodeUtf8(text);
    const char32_t c = decoded.character;
    if (decoded.length == 0 || c < 0x20 || c == 0x7F) {
      AppendEscape(out, "\\x%02X", static_cast<unsigned char>(text[0]));
    } else if (c == '\\' || c == '\'') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (Invisible(c)) {
      AppendEscape(out, c > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(c));
    } else {
      out.append(text.substr(0, decoded.length));
    }
    text.remove_prefix(decoded.length == 0 ? 1 : decoded.length);
  }
  return out + "'";
}

}  // namespace host
