#include "platform/pc/screen_tracker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/pc/display.h"
#include "platform/pc/video_bios.h"

namespace {

// Updates the tracked picture and checks it against a fresh rendering, and
// that every pixel that changed lies in the region the update reports.
void ExpectUpToDate(pc::ScreenTracker& tracker, pc::Frame& tracked, bool cursor_phase, const std::string& after) {
  const pc::Frame before = tracked;
  const pc::PixelRegion changed = tracker.Update(pc::TheMachine(), cursor_phase, tracked);
  pc::Frame fresh;
  pc::RenderScreen(pc::TheMachine(), cursor_phase, fresh);
  ASSERT_EQ(tracked.pixels, fresh.pixels) << after;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      const size_t i = static_cast<size_t>(y) * pc::kScreenWidth + x;
      if (before.pixels[i] == tracked.pixels[i]) continue;
      ASSERT_TRUE(y >= changed.first_row && y <= changed.last_row && x >= changed.first_column &&
                  x <= changed.last_column)
          << after << ": pixel " << x << "," << y << " changed outside the region";
    }
  }
}

struct Step {
  const char* name;
  std::function<void(std::mt19937&)> apply;
};

void WriteRandomPlaneBytes(std::mt19937& random) {
  pc::Adapter& a = pc::TheMachine().adapter;
  const uint32_t at = random() % pc::kPlaneSize;
  for (uint32_t i = 0; i < random() % 6; ++i) a.MutablePlaneData(random() % 4)[(at + i) % pc::kPlaneSize] ^= 1 << (random() % 8);
}

TEST(ScreenTracker, KeepsThePictureOfEveryChangeWithItsRegion) {
  pc::ResetMachine({}, nullptr);
  const std::vector<Step> steps = {
      {"plane bytes", WriteRandomPlaneBytes},
      {"plane bytes", WriteRandomPlaneBytes},
      {"plane bytes", WriteRandomPlaneBytes},
      {"a displayed page", [](std::mt19937& r) { pc::SetDisplayPage(static_cast<uint8_t>(r() % 2)); }},
      {"a page start near the end of the planes",
       [](std::mt19937& r) { pc::TheMachine().adapter.display_start = pc::kPlaneSize - 80 * (1 + r() % 4) - 16; }},
      {"a palette register",
       [](std::mt19937& r) { pc::SetPaletteRegister(static_cast<uint8_t>(r() % 16), static_cast<uint8_t>(r() % 64)); }},
      {"text cells",
       [](std::mt19937& r) {
         pc::TheMachine().adapter.Cell(static_cast<int>(r() % 25), static_cast<int>(r() % 80)) =
             pc::TextCell{static_cast<uint8_t>(r()), static_cast<uint8_t>(r())};
       }},
      {"the cursor", [](std::mt19937& r) { pc::SetCursorPosition(static_cast<uint8_t>(r() % 25), static_cast<uint8_t>(r() % 80)); }},
      {"the video mode",
       [](std::mt19937& r) { pc::SetVideoMode(r() % 3 == 0 ? 0x03 : pc::kEgaHighMode); }},
  };
  std::mt19937 random(2024);
  pc::ScreenTracker tracker;
  pc::Frame tracked;
  ExpectUpToDate(tracker, tracked, false, "the first update");
  pc::SetVideoMode(pc::kEgaHighMode);
  for (int round = 0; round < 400; ++round) {
    const Step& step = steps[random() % steps.size()];
    step.apply(random);
    ExpectUpToDate(tracker, tracked, round % 7 < 4, std::string(step.name) + " in round " + std::to_string(round));
    if (HasFatalFailure()) return;
  }
}

TEST(ScreenTracker, ReportsOnlyThePlaneBytesThatChanged) {
  pc::ResetMachine({}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::ScreenTracker tracker;
  pc::Frame tracked;
  tracker.Update(pc::TheMachine(), false, tracked);
  EXPECT_TRUE(tracker.Update(pc::TheMachine(), false, tracked).Empty()) << "nothing changed";
  pc::Adapter& a = pc::TheMachine().adapter;
  a.MutablePlaneData(2)[100 * 80 + 7] = 0x10;
  a.MutablePlaneData(0)[102 * 80 + 9] = 0x01;
  EXPECT_EQ(tracker.Update(pc::TheMachine(), false, tracked), (pc::PixelRegion{100, 102, 56, 79}));
  a.MutablePlaneData(1)[pc::kEgaHighPageSize + 5] = 0xFF;
  EXPECT_TRUE(tracker.Update(pc::TheMachine(), false, tracked).Empty()) << "the hidden page";
}

}  // namespace
