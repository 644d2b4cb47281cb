/*
 * Draws text in eight directions and four glyph styles with one PlotPoint call per ink pixel,
 * which leaves mode and clipping to the installed pixel routine. DrawTextGeneral walks the string
 * and moves the shared cursor, while DrawCharacter finds the glyph and plots it upright or through
 * PlotTurned. Turned copies keep the glyph bit layout, so PlotRows serves both.
 */
#include "gkit/text_general.h"

#include "gkit/kit_heap.h"
#include "gkit/kit_state.h"
#include "gkit/raster.h"
#include "gkit/text_glyphs.h"

namespace gkit {

namespace {
constexpr int kQuarterClockwise = 2;
constexpr int kHalfTurn = 4;
constexpr int kQuarterCounterClockwise = 6;

bool Bit(const uint8_t* rows, int bytes_per_row, int r, int c) {
  // The leftmost pixel is the top bit: column 10 is mask 0x20 in byte 1.
  return rows[r * bytes_per_row + c / 8] & (0x80 >> (c % 8));
}

void PlotRows(const uint8_t* rows, int row_count, int bytes_per_row, int columns, int x, int y, int colour) {
  for (int r = 0; r < row_count; ++r)
    for (int c = 0; c < columns; ++c)
      if (Bit(rows, bytes_per_row, r, c)) {
        PlotPoint(static_cast<int16_t>(x + c), static_cast<int16_t>(y + r), static_cast<int16_t>(colour));
      }
}

// The glyph turned into a temporary block, then plotted; left out when no
// block can be had.
void PlotTurned(const Glyph& glyph, int style, int x, int y, int colour) {
  const int height = glyph.row_count, width = glyph.turn_width;
  const bool quarter = style != kHalfTurn;
  // A quarter turn swaps the sides: 8 rows of 5 pixels become 5 rows of 8.
  const int rows = quarter ? width : height, columns = quarter ? height : width;
  const int bytes_per_row = (columns + 7) / 8;
  if (rows == 0 || bytes_per_row == 0) return;
  auto* turned = static_cast<uint8_t*>(KitAllocate(static_cast<size_t>(rows) * bytes_per_row));
  if (turned == nullptr) return;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) {
      if (!Bit(glyph.rows, glyph.bytes_per_row, r, c)) continue;
      int tr = 0, tc = 0;
      switch (style) {
        // With height 8 and width 5 the top left pixel goes to row 0, column 7 here, and to row 4,
        // column 0 in the counter-clockwise case.
        case kQuarterClockwise: tr = c, tc = height - 1 - r; break;
        case kHalfTurn: tr = height - 1 - r, tc = width - 1 - c; break;
        case kQuarterCounterClockwise: tr = width - 1 - c, tc = r; break;
        default: break;
      }
      turned[tr * bytes_per_row + tc / 8] |= static_cast<uint8_t>(0x80 >> (tc % 8));
    }
  }
  PlotRows(turned, rows, bytes_per_row, columns, x, y, colour);
  KitFree(turned);
}

void DrawCharacter(const FontSlot& slot, uint8_t code, int style, int colour) {
  Glyph glyph;
  if (!FindGlyph(slot, code, glyph)) return;
  const TextCursorPosition& cursor = Kit().TextCursor;
  const int x = cursor.x + glyph.left, y = cursor.y - slot.baseline + glyph.top;
  if (style == 0) {
    // Upright glyphs are scanned over whole bytes. Turning uses turn_width instead, because
    // padding columns would shift the turned ink.
    PlotRows(glyph.rows, glyph.row_count, glyph.bytes_per_row, 8 * glyph.bytes_per_row, x, y, colour);
  } else {
    PlotTurned(glyph, style, x, y, colour);
  }
}

// Directions 1, 5 and 7 run backwards: the cursor moves by the next
// character's advance, so that it ends where the previous one began.
bool MovesByNextCharacter(int direction) { return direction == 1 || direction == 5 || direction == 7; }
}  // namespace

void DrawTextGeneral(const FontSlot& slot, const char* text, int direction, int colour, int style) {
  TextCursorPosition& cursor = Kit().TextCursor;
  for (const char* c = text; *c; ++c) {
    DrawCharacter(slot, static_cast<uint8_t>(*c), style, colour);
    // For "AB" in direction 1, A is drawn, the cursor moves by B's advance, and B is drawn.
    const char* by = MovesByNextCharacter(direction) ? c + 1 : c;
    // Reached by the backward directions at the last character, whose position the cursor keeps.
    if (*by == '\0') continue;
    bool moves;
    const Advance advance = AdvanceOf(slot, static_cast<uint8_t>(*by), style, direction, moves);
    if (moves) MoveCursor(cursor.x, cursor.y, direction, advance);
  }
}

}  // namespace gkit
