#include "earthmoon/closing/closing_text.h"

#include "arith/arithmetic_mode.h"
#include "demoscreen/any_key.h"
#include "earthmoon/closing/kit_text_block.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "gkit/font_slots.h"
#include "gkit/text.h"
#include "platform/graph/graph.h"

namespace earthmoon {

namespace {
constexpr int16_t kSlot = 0;
constexpr int16_t kBlack = 0;
constexpr int16_t kRed = 4;
constexpr frame::MessageRef kClosingLines[] = {66, 67, 68, 69, 70};
constexpr frame::MessageRef kWithCoprocessor = 71;
constexpr frame::MessageRef kWithoutCoprocessor = 92;
constexpr frame::MessageRef kPrompt = 72;
constexpr int16_t kLinesX = 150;
constexpr int16_t kFirstLineY = 40;
constexpr int kLineGap = 3;
constexpr int kParagraphX = 160;
constexpr int kParagraphY = 240;
constexpr int kParagraphWidth = 40;
constexpr int kParagraphLines = 6;
constexpr int kParagraphGap = 4;

int16_t GlyphHeight(int16_t slot) {
  int16_t proportional = 0, space_advance = 0, width_gap = 0, height_gap = 0, height = 0, width = 0, baseline = 0;
  gkit::GetFontInfo(slot, &proportional, &space_advance, &width_gap, &height_gap, &height, &width, &baseline);
  return height;
}
}  // namespace

void ShowClosingLines() {
  const int16_t h = GlyphHeight(kSlot);
  int16_t y = kFirstLineY;
  for (frame::MessageRef line : kClosingLines) {
    gkit::DrawText(kSlot, frame::Message(line), kBlack, kLinesX, y);
    // With a glyph height of 14 the lines go to y 40, 57, 74, 91 and 108.
    y = static_cast<int16_t>(y + h + kLineGap);
  }
}

void ShowClosingText() {
  DrawKitTextBlock(frame::Message(CoprocessorPresent ? kWithCoprocessor : kWithoutCoprocessor), kParagraphX,
                   kParagraphY, kParagraphWidth, kParagraphLines, kParagraphGap);
  const char* prompt = frame::Message(kPrompt);
  gkit::DrawText(kSlot, prompt, kRed, static_cast<int16_t>((frame::GraphicsMaxX - graph::textwidth(prompt)) / 2),
                 static_cast<int16_t>(frame::GraphicsMaxY - graph::textheight(prompt)));
  demoscreen::WaitForAnyKey();
}

}  // namespace earthmoon
