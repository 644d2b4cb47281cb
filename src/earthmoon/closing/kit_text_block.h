#pragma once
// Word-wrapped text drawn with the graphics kit.

namespace earthmoon {

// Lines of at most `width` characters in blue from font slot 0, the first
// with its baseline at y + 8 and each next one 8 + `gap` pixels lower, until
// the text runs out, a word does not fit, or the next baseline reaches
// y + (8 + gap) x `max_lines` (the first line is always tried).
void DrawKitTextBlock(const char* text, int x, int y, int width, int max_lines, int gap);

}  // namespace earthmoon
