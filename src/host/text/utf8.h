#pragma once
// Reading UTF-8, as key scripts are written.
#include <cstddef>
#include <string_view>

namespace host {

struct Utf8Character {
  char32_t character = 0;
  std::size_t length = 0;  // bytes; 0 when the bytes encode no character
};

// The character at the start of `text` (not empty). Bytes that encode none
// have length 0: a stray continuation byte, a sequence cut short, an overlong
// form, a surrogate, or a value beyond U+10FFFF.
Utf8Character DecodeUtf8(std::string_view text);

}  // namespace host
