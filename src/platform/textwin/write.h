#pragma once
// Writing into a window's virtual screen. Writes at a position do not wrap:
// nothing at all is written when the position is outside the window, and
// characters past the last column keep overwriting the last cell. They leave
// the window's cursor after the last character written (at most on the last
// column). An attribute index of kDefaultAttribute means the window's default
// attribute; an index outside 0 to 64 refuses the write. Texts are code page
// 437 bytes; control characters show as their symbols.
#include <cstdint>
#include <string_view>

#include "platform/textwin/window.h"

namespace textwin {

void WriteStringAt(TextWindow window, int row, int column, AttributeIndex attribute, std::string_view text);
void WriteCharAt(TextWindow window, int row, int column, AttributeIndex attribute, uint8_t character);
// Changes the attribute of one cell, keeping its character; the cursor stays.
void SetCellAttribute(TextWindow window, int row, int column, AttributeIndex attribute);
// printf-like formatting of integers, characters and strings, written as
// WriteStringAt writes. Floating-point values are formatted by the caller.
void PrintAt(TextWindow window, int row, int column, AttributeIndex attribute, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// As the writes above, from the window's cursor, which advances.
void WriteStringAtCursor(TextWindow window, AttributeIndex attribute, std::string_view text);
void WriteCharAtCursor(TextWindow window, AttributeIndex attribute, uint8_t character);

// Writes at the cursor in the default attribute, acting on backspace (8),
// tab (9, stops every 8 columns), line feed (10, down one row) and carriage
// return (13, to column 0). Text continues on the next row past the last
// column, and the window scrolls up one line when the cursor passes its
// bottom. With word wrap on, a word that does not fit the rest of the row
// starts the next row (a word longer than a row is then split), and a blank that
// falls just past the end of a row is dropped.
void TeletypeWrite(TextWindow window, std::string_view text);
void SetWordWrap(TextWindow window, bool on);

// Moves the whole virtual screen by `lines`; freed lines are blank in the
// fill attribute. The cursor stays.
void ScrollWindowUp(TextWindow window, int lines);
void ScrollWindowDown(TextWindow window, int lines);

}  // namespace textwin
