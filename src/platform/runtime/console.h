#pragma once
// The language run-time's console on the 80 x 25 text screen. Console writes
// put characters in the current text attribute at the BIOS cursor, wrap at
// the right edge and scroll the screen at the bottom; carriage return goes to
// column 0, line feed to the start of the next row, backspace one column left.
// In a graphics mode they go through the BIOS teletype instead.
#include <cstdint>
#include <string_view>

namespace runtime {

// All cells blank in the current attribute, cursor to the top left.
void ClearScreen();
// One-based column and row; refused outside the screen.
void GotoXY(int column, int row);
// Foreground 0-15 (bit 7 blinks) and background 0-7 of later console writes.
void TextColour(int colour);
void TextBackground(int colour);
uint8_t TextAttribute();

void PutString(std::string_view text);
// printf-like for integers, characters and strings (%d %u %ld %lu %s %c, widths).
void PrintFormatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Waits for a key without echo: its character code 1 to 255, or for an
// extended key 0 and, on the next call, its scan code.
int GetKey();
// Whether GetKey would return at once.
bool KeyHit();

// The program's standard output, as DOS writes it to the screen: line feed
// becomes carriage return and line feed, characters go through the BIOS
// teletype at its cursor (keeping the cells' attributes in text mode, drawn
// in light grey from the 8 x 14 set in a graphics mode).
void WriteStandardOutput(std::string_view text);
void PrintStandardOutput(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace runtime
