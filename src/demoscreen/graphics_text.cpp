#include "demoscreen/graphics_text.h"

#include <string>

#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"

namespace demoscreen {

namespace {
constexpr frame::MessageRef kTitle = 7;
constexpr int kTitleColour = 7;
constexpr int kNoticeBoxColour = 1;
constexpr int kNoticeTextColour = 10;
}  // namespace

void DrawGraphicsTitle() {
  const char* title = frame::Message(kTitle);
  graph::setcolor(kTitleColour);
  graph::outtextxy((frame::GraphicsMaxX - graph::textwidth(title)) / 2, 2, title);
}

void DrawNoticeLine() {
  const char* notice = frame::kNoticeLine;
  const int w = graph::textwidth(notice), h = graph::textheight(notice);
  const int x0 = (frame::GraphicsMaxX - w) / 2, bottom = frame::GraphicsMaxY, top = bottom - h;
  const int box[] = {x0, top, x0 + w, top, x0 + w, bottom, x0, bottom};
  graph::setcolor(kNoticeBoxColour);
  graph::setfillstyle(graph::SOLID_FILL, kNoticeBoxColour);
  graph::fillpoly(4, box);
  graph::setcolor(kNoticeTextColour);
  graph::outtextxy(x0, top, notice);
}

bool BreakLine(LineWrap& wrap, int width, std::string_view& line) {
  if (wrap.done) return false;
  const std::string_view rest = wrap.text.substr(wrap.next);
  size_t last_blank = std::string_view::npos;
  for (size_t k = 0; k <= static_cast<size_t>(width < 0 ? 0 : width); ++k) {
    if (k == rest.size()) {
      line = rest;
      wrap.done = true;
      return true;
    }
    if (rest[k] == '\r') {
      line = rest.substr(0, k);
      wrap.next += k + 2;
      wrap.done = wrap.next >= wrap.text.size();
      return true;
    }
    if (rest[k] == ' ') last_blank = k;
  }
  if (last_blank == std::string_view::npos || last_blank == 0) {
    wrap.done = true;
    return false;
  }
  line = rest.substr(0, last_blank);
  wrap.next += last_blank + 1;
  return true;
}

void DrawTextBlock(const char* text, int x, int y, int width, int max_lines, int gap) {
  const int h = graph::textheight(text);
  const int limit = y + (h + gap) * max_lines;
  LineWrap wrap{text};
  std::string_view line;
  for (int line_y = y + h;; line_y += h + gap) {
    graph::moveto(x, line_y);
    if (!BreakLine(wrap, width, line)) return;
    graph::outtext(std::string(line).c_str());
    if (line_y + h + gap >= limit) return;
  }
}

}  // namespace demoscreen
