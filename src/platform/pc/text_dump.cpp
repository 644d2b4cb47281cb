/*
 * Turns the adapter's text cells into UTF-8 lines, passing each character through Cp437ToUnicode
 * and leaving the attributes out.
 */
#include "platform/pc/text_dump.h"

#include "platform/pc/cp437.h"

namespace pc {

namespace {
std::string RowText(const Adapter& adapter, int row, bool trim) {
  int end = kTextColumns;
  if (trim) {
    while (end > 0) {
      uint8_t c = adapter.Cell(row, end - 1).character;
      // NUL and FFh count as blanks beside the space; a row of nothing else gives an empty string,
      // which TrimmedTextScreen tests for.
      if (c != 0x20 && c != 0x00 && c != 0xFF) break;
      --end;
    }
  }
  std::string line;
  for (int column = 0; column < end; ++column) AppendUtf8(line, Cp437ToUnicode(adapter.Cell(row, column).character));
  return line;
}
}  // namespace

std::string TextScreenDump(const Adapter& adapter) {
  std::string out;
  for (int row = 0; row < kTextRows; ++row) out += RowText(adapter, row, false) + "\n";
  return out;
}

std::string TrimmedTextScreen(const Adapter& adapter) {
  std::string out;
  // Reaches -1 on a blank screen, so the result is empty.
  int last = kTextRows - 1;
  while (last >= 0 && RowText(adapter, last, true).empty()) --last;
  for (int row = 0; row <= last; ++row) out += RowText(adapter, row, true) + "\n";
  return out;
}

}  // namespace pc
