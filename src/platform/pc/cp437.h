#pragma once
// Code page 437, the PC's character set, mapped to Unicode.
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

char32_t Cp437ToUnicode(uint8_t code);
// The Unicode character's code page 437 code, or -1 when it has none.
int UnicodeToCp437(char32_t character);
std::string Cp437ToUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t character);

}  // namespace pc
