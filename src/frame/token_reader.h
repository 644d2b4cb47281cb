#pragma once
// The token reader shared by the start-up file and the language files. After
// an opening tilde the text splits at tildes into runs (consecutive tildes
// act as one boundary); odd runs are fields, even runs are separators.
#include <cstdint>
#include <optional>
#include <string_view>

namespace frame {

struct TokenCursor {
  std::string_view rest;                  // text not yet split into runs
  std::optional<std::string_view> field;  // the current field; empty when the text ran out
};

// A cursor at the start of a loaded file. The text ends at the buffer's end
// or at its first zero byte, where a short read left the buffer untouched.
TokenCursor StartTokens(const char* data, std::size_t length);

// Checks the opening tilde, the file name and the version fields, and leaves
// the cursor on the field after the version.
bool ReadHeader(std::string_view name, std::string_view version, TokenCursor& cursor);

// Skips one separator run and makes the run after it the current field.
void NextField(TokenCursor& cursor);

// The current field as a decimal number: leading white space, an optional
// sign, digits up to the first non-digit, kept to 16 bits. No field reads 0.
int16_t FieldNumber(const TokenCursor& cursor);

}  // namespace frame
