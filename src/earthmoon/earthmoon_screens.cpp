#include "earthmoon/earthmoon_screens.h"

#include <array>

#include "arith/arithmetic_mode.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_text.h"
#include "earthmoon/earthmoon_state.h"
#include "frame/program_state.h"
#include "gkit/raster.h"
#include "platform/graph/graph.h"
#include "platform/runtime/console.h"

namespace earthmoon {

namespace {
constexpr frame::MessageRef kModeExplanation = 74;
constexpr std::array<frame::MessageRef, 3> kModeChoices{75, 76, 23};
constexpr frame::MessageRef kTitle = 7;
constexpr frame::MessageRef kEscapeHint = 23;
constexpr int kWhite = 15;
constexpr int kEscapeKey = 27;
constexpr int kCoprocessorKey = '1';
constexpr int kEmulationKey = '2';
constexpr int kExtendedKeyLead = 0;
}  // namespace

bool EarthMoonModeScreen() {
  if (!CoprocessorPresent) return false;
  demoscreen::DrawTextBlock(frame::Message(kModeExplanation), 160, 70, 40, 7, 4);
  const int x = (frame::GraphicsMaxX - WidestMessagePixels(kModeChoices)) / 2;
  int y = 150;
  for (frame::MessageRef message : kModeChoices) {
    graph::moveto(x, y);
    graph::setbkcolor(0);
    graph::setcolor(kWhite);
    graph::outtext(frame::Message(message));
    y += graph::textheight(frame::Message(message)) + 2;
  }
  for (;;) {
    switch (runtime::GetKey()) {
      case kEscapeKey: return true;
      case kCoprocessorKey: UseCoprocessor(); return false;
      case kEmulationKey: UseEmulation(); return false;
      case kExtendedKeyLead: runtime::GetKey(); break;  // its scan code chooses nothing
      default: break;
    }
  }
}

int16_t WidestMessagePixels(std::span<const frame::MessageRef> messages) {
  int16_t widest = 0;
  for (frame::MessageRef message : messages) {
    const int16_t width = static_cast<int16_t>(graph::textwidth(frame::Message(message)));
    // An empty list leaves 0.
    if (width >= widest) widest = width;
  }
  return widest;
}

void DrawEarthMoonFrame() {
  const EarthMoonState& demo = Demo();
  demoscreen::DrawGraphicsTitle();
  DrawEarthMoonLabels();
  demoscreen::DrawNoticeLine();
  gkit::DrawBox(0, demo.AreaTop, demo.AreaRight, demo.AreaBottom, kWhite, 0, -1);
}

void DrawEarthMoonLabels() {
  graph::setcolor(kWhite);
  graph::setbkcolor(0);
  const char* hint = frame::Message(kEscapeHint);
  graph::moveto((frame::GraphicsMaxX - (graph::textwidth(hint) + 1)) / 2, graph::textheight(frame::Message(kTitle)) + 2);
  graph::outtext(hint);
  if (!CoprocessorPresent) return;
  const int16_t y = static_cast<int16_t>(frame::GraphicsMaxY - (graph::textheight(frame::kNoticeLine) + 2));
  demoscreen::ShowModeBanner(y);
}

}  // namespace earthmoon
