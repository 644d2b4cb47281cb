#include "earthmoon/closing/kit_text_block.h"

#include <string>
#include <string_view>

#include "demoscreen/graphics_text.h"
#include "gkit/text.h"
#include "platform/graph/graph.h"

namespace earthmoon {

namespace {
constexpr int16_t kSlot = 0;
constexpr int16_t kRightwards = 0;
constexpr int16_t kUpright = 0;
constexpr int16_t kBlue = 1;
}  // namespace

void DrawKitTextBlock(const char* text, int x, int y, int width, int max_lines, int gap) {
  // The library's 8 x 8 font sets the spacing, whatever the kit's glyphs are.
  const int h = graph::textheight(text);
  const int limit = (h + gap) * max_lines + y;
  demoscreen::LineWrap wrap{text};
  std::string_view line;
  int line_y = y + h;
  do {
    gkit::SetTextCursor(static_cast<int16_t>(x), static_cast<int16_t>(line_y));
    if (!demoscreen::BreakLine(wrap, width, line)) return;
    gkit::DrawTextAtCursor(kSlot, std::string(line).c_str(), kRightwards, kBlue, kUpright);
    line_y += h + gap;
  } while (line_y < limit);
}

}  // namespace earthmoon
