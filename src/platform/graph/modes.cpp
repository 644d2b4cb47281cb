// Mode, pages, palette background, viewport and the drawing settings.
#include <algorithm>

#include "platform/graph/graph.h"
#include "platform/graph/graph_state.h"
#include "platform/graph/planar_page.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace graph {

namespace {
// The EGA's default palette, which setbkcolor draws from.
constexpr uint8_t kDefaultPalette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                         0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// As the driver clears, a word at a time through set/reset, all planes at once.
void ClearRect(const ClipRect& r) {
  if (r.Empty()) return;
  // All planes are cleared together, so a byte position counts once: the full screen is 350 * 80 =
  // 28000 bytes.
  pc::ChargeWordsOf(pc::Work::kVideoWordFill, int64_t{r.bottom - r.top + 1} * ((r.right >> 3) - (r.left >> 3) + 1));
  PlanarPage page = ActivePage();
  for (int y = r.top; y <= r.bottom; ++y) page.FillSpan(y, r.left, r.right, 0);
}
}  // namespace

// Built afresh from the current settings. A PlanarPage obtained before setactivepage keeps
// pointing at the earlier page.
PlanarPage ActivePage() { return PlanarPage(pc::TheMachine().adapter, State().active_page); }

void initgraph(int* graphdriver, int* graphmode, const char*) {
  ChargeGraphCall();
  GraphState& s = State();
  // Any other request only records an error for graphresult and leaves the video mode and the
  // caller's variables as they were.
  const bool supported = *graphdriver == DETECT || (*graphdriver == EGA && *graphmode == EGAHI);
  if (!supported) {
    s.result = grInvalidMode;
    return;
  }
  // Saved only while graphics are inactive. A second initgraph would otherwise record the graphics
  // mode, and closegraph would return to that.
  if (!s.active) s.crt_mode = pc::GetVideoMode();
  s.active = true;
  ResetState(s);
  pc::SetVideoMode(pc::kEgaHighMode);
  *graphdriver = EGA;
  *graphmode = EGAHI;
}

void restorecrtmode() {
  ChargeGraphCall();
  // The active flag stays set, so a later closegraph still restores the saved mode.
  pc::SetVideoMode(State().crt_mode);
}

void closegraph() {
  ChargeGraphCall();
  GraphState& s = State();
  if (s.active) pc::SetVideoMode(s.crt_mode);
  s.active = false;
}

int graphresult() {
  GraphState& s = State();
  const int result = s.result;
  // Reading the result clears it, so a caller that needs the value twice must keep it.
  s.result = grOk;
  return result;
}

int getmaxx() { return kScreenWidth - 1; }
int getmaxy() { return kScreenHeight - 1; }
int getmaxcolor() { return 15; }

void setbkcolor(int colour) {
  ChargeGraphCall();
  State().background = colour & 15;
  // The background is palette register 0, so pixels of colour 0 change on screen without any plane
  // being written.
  pc::SetPaletteRegister(0, kDefaultPalette[colour & 15]);
}

int getbkcolor() { return State().background; }

void cleardevice() {
  ChargeGraphCall();
  ClearRect(ClipRect{0, 0, kScreenWidth - 1, kScreenHeight - 1});
  moveto(0, 0);
}

void setviewport(int left, int top, int right, int bottom, int clip) {
  ChargeGraphCall();
  GraphState& s = State();
  s.view_left = left;
  s.view_top = top;
  s.view_right = right;
  s.view_bottom = bottom;
  s.clip = clip != 0;
  moveto(0, 0);
}

void clearviewport() {
  ChargeGraphCall();
  const GraphState& s = State();
  // ClearRect writes straight into the planes, so the viewport, stored as given, is cut to the
  // screen here. This happens whether or not clipping is on.
  ClipRect view{std::max(s.view_left, 0), std::max(s.view_top, 0), std::min(s.view_right, kScreenWidth - 1),
                std::min(s.view_bottom, kScreenHeight - 1)};
  ClearRect(view);
  moveto(0, 0);
}

void setactivepage(int page) {
  ChargeGraphCall();
  // The mask wraps the number and relies on kPageCount being a power of two: 2 becomes page 0 and
  // 3 becomes page 1.
  State().active_page = page & (kPageCount - 1);
}

void setvisualpage(int page) {
  ChargeGraphCall();
  State().visual_page = page & (kPageCount - 1);
  pc::SetDisplayPage(static_cast<uint8_t>(State().visual_page));
}

void setcolor(int colour) { State().colour = colour & 15; }
int getcolor() { return State().colour; }

void setlinestyle(int linestyle, unsigned pattern, int) {
  GraphState& s = State();
  s.line_style = linestyle;
  // Only USERBIT_LINE uses the caller's pattern, cut to 16 bits. Other styles get all ones, which
  // makes RasterLine draw solid.
  s.line_pattern = linestyle == USERBIT_LINE ? static_cast<uint16_t>(pattern) : 0xFFFF;
}

void setfillstyle(int pattern, int colour) {
  GraphState& s = State();
  s.fill_pattern = pattern;
  s.fill_colour = colour & 15;
}

void moveto(int x, int y) {
  GraphState& s = State();
  s.x = x;
  s.y = y;
}

int getx() { return State().x; }
int gety() { return State().y; }

}  // namespace graph
