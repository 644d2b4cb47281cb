// Text in the 8 x 8 default font.
#include <cstring>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"
#include "platform/pc/bios_fonts.h"

namespace graph {

namespace {
constexpr int kGlyphSize = 8;

template <class M>
void DrawText(M meter, int x, int y, const char* text) {
  const GraphState& s = State();
  const ClipRect clip = DrawingClip(s);  // the screen when clipping is off
  PlanarPage page = ActivePage();
  x += s.view_left;
  y += s.view_top;
  int64_t glyphs = 0;
  for (const char* c = text; *c; ++c, x += kGlyphSize) {
    const bool whole = clip.Contains(x, y) && clip.Contains(x + kGlyphSize - 1, y + kGlyphSize - 1);
    if (s.clip && !whole) continue;
    ++glyphs;
    const uint8_t* glyph = pc::kFont8x8[static_cast<uint8_t>(*c)];
    for (int row = 0; row < kGlyphSize; ++row) {
      for (int column = 0; column < kGlyphSize; ++column) {
        if (!((glyph[row] << column) & 0x80)) continue;
        if (whole || clip.Contains(x + column, y + row)) page.Plot(x + column, y + row, s.colour);
      }
    }
  }
  meter.Charge(pc::Work::kGlyph, glyphs);
}
}  // namespace

void outtext(const char* text) {
  pc::WithMeter([text](auto meter) {
    ChargeGraphCall(meter);
    GraphState& s = State();
    DrawText(meter, s.x, s.y, text);
    s.x += textwidth(text);
  });
}

void outtextxy(int x, int y, const char* text) {
  pc::WithMeter([x, y, text](auto meter) {
    ChargeGraphCall(meter);
    DrawText(meter, x, y, text);
  });
}

int textwidth(const char* text) { return kGlyphSize * static_cast<int>(std::strlen(text)); }
int textheight(const char*) { return kGlyphSize; }

}  // namespace graph
