/*
 * Splits loaded text at tildes without copying: rest and field are views into the caller's buffer,
 * which must outlive the cursor. StartTokens fixes where the text ends, ReadHeader consumes the
 * opening tilde and settles on the first field after the version, and NextField then steps from
 * field to field.
 */
#include "frame/token_reader.h"

#include <cstring>

namespace frame {

namespace {
constexpr char kDelimiter = '~';

std::optional<std::string_view> NextRun(std::string_view& rest) {
  // For "~~AB~C" the run is "AB" and "C" is left; without a closing tilde the run takes all that
  // remains.
  const std::size_t start = rest.find_first_not_of(kDelimiter);
  if (start == std::string_view::npos) {
    rest = {};
    return std::nullopt;
  }
  rest.remove_prefix(start);
  const std::size_t stop = rest.find(kDelimiter);
  const std::string_view run = rest.substr(0, stop);
  rest.remove_prefix(stop == std::string_view::npos ? rest.size() : stop + 1);
  return run;
}

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

TokenCursor StartTokens(const char* data, std::size_t length) {
  const void* zero = std::memchr(data, 0, length);
  const std::size_t text_length = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - data) : length;
  return TokenCursor{std::string_view(data, text_length), std::nullopt};
}

bool ReadHeader(std::string_view name, std::string_view version, TokenCursor& cursor) {
  if (cursor.rest.empty() || cursor.rest.front() != kDelimiter) return false;
  cursor.rest.remove_prefix(1);
  cursor.field = NextRun(cursor.rest);
  if (!cursor.field || *cursor.field != name) return false;
  NextField(cursor);
  if (!cursor.field || *cursor.field != version) return false;
  NextField(cursor);
  return true;
}

void NextField(TokenCursor& cursor) {
  // The separator is dropped whatever it holds; when the text has run out, field becomes empty.
  NextRun(cursor.rest);
  cursor.field = NextRun(cursor.rest);
}

int16_t FieldNumber(const TokenCursor& cursor) {
  if (!cursor.field) return 0;
  std::string_view text = *cursor.field;
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  uint16_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Unsigned arithmetic wraps to 16 bits: "65537" gives 1 and "40000" ends as -25536.
    value = static_cast<uint16_t>(value * 10u + static_cast<unsigned>(text[i] - '0'));
  }
  if (negative) value = static_cast<uint16_t>(-value);
  return static_cast<int16_t>(value);
}

}  // namespace frame
