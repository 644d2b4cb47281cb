/*
 * Feeds text to a window one character at a time, moving the window's own cursor as a terminal
 * would. After the last cell of a row is written, the cursor column rests at w.columns, one past
 * the end, and the wrap waits for the next printable character, so filling the bottom row does not
 * scroll by itself. Cells are shown as they are written, but the hardware cursor is updated once,
 * at the end of a call.
 */
#include <algorithm>

#include "platform/textwin/kit_state.h"
#include "platform/textwin/write.h"

namespace textwin {

using internal::FindWindow;
using internal::Window;

namespace {
constexpr int kTabWidth = 8;

bool IsWordCharacter(char c) { return c != ' ' && c != '\b' && c != '\t' && c != '\n' && c != '\r'; }

size_t WordLength(std::string_view text, size_t start) {
  size_t end = start;
  while (end < text.size() && IsWordCharacter(text[end])) ++end;
  return end - start;
}

void LineFeed(Window& w) {
  if (++w.cursor_row < w.rows) return;
  w.cursor_row = w.rows - 1;
  internal::ScrollRows(w, 1, true);
}

void NewLine(Window& w) {
  w.cursor_column = 0;
  LineFeed(w);
}

void PutCharacter(Window& w, char c, uint8_t attribute) {
  if (w.cursor_column >= w.columns) NewLine(w);
  pc::Charge(pc::Work::kKitCellWrite);
  w.Cell(w.cursor_row, w.cursor_column) = pc::TextCell{static_cast<uint8_t>(c), attribute};
  internal::ShowWindowRow(w, w.cursor_row, w.cursor_column, w.cursor_column);
  ++w.cursor_column;
}
}  // namespace

void TeletypeWrite(TextWindow window, std::string_view text) {
  internal::ChargeKitCall();
  Window* found = FindWindow(window);
  uint8_t attribute;
  if (!found || !internal::ResolveAttribute(*found, kDefaultAttribute, attribute)) return;
  Window& w = *found;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\b':
        if (w.cursor_column > 0) --w.cursor_column;
        break;
      case '\t': {
        // With 80 columns, column 5 goes to 8 and column 8 to 16; from column 72 the stop would be
        // 80, so the tab starts a new row instead.
        const int stop = (std::min(w.cursor_column, w.columns) / kTabWidth + 1) * kTabWidth;
        if (stop >= w.columns) NewLine(w);
        else w.cursor_column = stop;
        break;
      }
      case '\n': LineFeed(w); break;
      case '\r': w.cursor_column = 0; break;
      default:
        if (w.word_wrap) {
          if (c == ' ' && w.cursor_column >= w.columns) break;
          // Only this call's text is looked at, so a word split over two calls is measured as two
          // words.
          const bool word_starts = c != ' ' && (i == 0 || !IsWordCharacter(text[i - 1]));
          if (word_starts && w.cursor_column > 0) {
            const size_t length = WordLength(text, i);
            if (w.cursor_column + length > static_cast<size_t>(w.columns)) NewLine(w);
          }
        }
        PutCharacter(w, c, attribute);
        break;
    }
  }
  internal::UpdateHardwareCursor();
}

void SetWordWrap(TextWindow window, bool on) {
  internal::ChargeKitCall();
  if (Window* w = FindWindow(window)) w->word_wrap = on;
}

}  // namespace textwin
