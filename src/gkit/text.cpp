/*
 * Checks a text request and hands it to one of two renderers, which start at the shared text
 * cursor and move it on. DrawText and DrawTextDown set that cursor first, so it has changed even
 * when the request is then refused.
 */
#include "gkit/text.h"

#include "gkit/font_slots.h"
#include "gkit/kit_state.h"
#include "gkit/text_fast.h"
#include "gkit/text_general.h"

namespace gkit {

namespace {
constexpr int16_t kDirectionDown = 2;

bool ValidStyle(int16_t style) { return style == 0 || style == 2 || style == 4 || style == 6; }

bool FastRendererFits(int16_t direction, int16_t style) {
  const KitState& kit = Kit();
  const int16_t mode = kit.KitMode;
  // Modes 17 and 19 have no writer of their own in DrawTextFast and would fall to its planar
  // default.
  const bool mode_fits = (mode <= 20 || mode == 40 || mode == 80) && mode != 17 && mode != 19;
  return kit.FastTextFlag == 1 && style == 0 && direction == 0 && mode_fits;
}
}  // namespace

void SetTextCursor(int16_t x, int16_t y) { Kit().TextCursor = TextCursorPosition{x, y}; }

int16_t DrawTextAtCursor(int16_t slot, const char* text, int16_t direction, int16_t colour, int16_t style) {
  if (direction < 0 || direction > 7) return -1;
  if (!ValidStyle(style)) return -2;
  if (slot < 0 || slot >= kFontSlotCount) return -3;
  // The slot is used as an index unchecked, so the range test has to come before this.
  const FontSlot& font = FontSlotTable[slot];
  if (font.bitmap == nullptr) return -4;
  // A kind-20 font never takes the fast renderer.
  if (font.kind != kPerGlyphMetricsFont && FastRendererFits(direction, style)) {
    DrawTextFast(font, text, colour);
  } else {
    DrawTextGeneral(font, text, direction, colour, style);
  }
  return 0;
}

int16_t DrawText(int16_t slot, const char* text, int16_t colour, int16_t x, int16_t y) {
  SetTextCursor(x, y);
  return DrawTextAtCursor(slot, text, 0, colour, 0);
}

int16_t DrawTextDown(int16_t slot, const char* text, int16_t colour, int16_t x, int16_t y) {
  SetTextCursor(x, y);
  return DrawTextAtCursor(slot, text, kDirectionDown, colour, 0);
}

}  // namespace gkit
