#pragma once
// Text helpers of the graphics screens: the title line, the notice line,
// and word-wrapped blocks of text.
#include <cstddef>
#include <string_view>

namespace demoscreen {

// Message 7 centred at the top in light grey.
void DrawGraphicsTitle();
// The notice line in light green on a blue box, centred at the bottom.
void DrawNoticeLine();

// Where BreakLine goes on in a text; the text itself is never changed.
struct LineWrap {
  std::string_view text;
  size_t next = 0;    // start of the next line
  bool done = false;  // no line left
};

// Takes the next line of at most `width` characters: up to a carriage
// return (which ends the line, and with the character after it is skipped),
// up to the end of the text (the last line), or up to the last blank within
// width + 1 characters (the blank is dropped). Returns false when there is
// no line: after the last one, or when a word does not fit.
bool BreakLine(LineWrap& wrap, int width, std::string_view& line);

// Draws the text from (x, y + text height) in lines of at most `width`
// characters, `gap` extra pixels apart, until BreakLine gives no line or
// the next line would start at y + (text height + gap) x max_lines or below.
void DrawTextBlock(const char* text, int x, int y, int width, int max_lines, int gap);

}  // namespace demoscreen
