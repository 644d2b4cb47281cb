/*
 * Finds the key that types a character by searching the unshifted and shifted strings of each key
 * row; position in the string is distance from the row's first scan code.
 */
#include "platform/pc/keyboard.h"

#include <cstring>

namespace pc {

namespace {
// Scan codes of the main block of a US keyboard, unshifted and shifted.
struct KeyRow {
  uint8_t first_scan;
  const char* plain;
  const char* shifted;
};
constexpr KeyRow kRows[] = {
    {0x02, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};
}  // namespace

KeyStroke KeyForCharacter(uint8_t character) {
  switch (character) {
    case 13: return {kScanEnter, 13};
    case 27: return {kScanEscape, 27};
    case 8: return {kScanBackspace, 8};
    case 9: return {kScanTab, 9};
    case ' ': return {kScanSpace, ' '};
    default: break;
  }
  for (const KeyRow& row : kRows) {
    for (const char* keys : {row.plain, row.shifted}) {
      // strchr also matches the terminating zero, so character 0 must be excluded.
      if (const char* hit = std::strchr(keys, character); hit && character != 0) {
        // For 'e' the hit is at position 2, giving 10h + 2 = 12h.
        return {static_cast<uint8_t>(row.first_scan + (hit - keys)), character};
      }
    }
  }
  return {0, character};
}

}  // namespace pc
