// lineto against a plain per-pixel Bresenham line on random scenes: segments
// in every direction, on and off the screen and along the viewport's edges,
// random viewports with clipping on and off, solid and user patterns, lines
// drawn over each other in all colours. Both pages must match pixel for
// pixel. FPDEMO_LINE_SCENES sets the number of scenes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph/graph.h"

namespace {

using graph_test::GraphTest;

constexpr int kWidth = 640, kHeight = 350;

struct Rect {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

using Screen = std::vector<int>;

Screen ReadScreen(int page) {
  Screen pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = GraphTest::Pixel(x, y, page);
  return pixels;
}

// Walks the whole line one pixel at a time along its longer axis, testing
// every pixel against the clip and the pattern bit of its step.
void ReferenceLine(Screen& pixels, const Rect& clip, int x0, int y0, int x1, int y1, int colour, uint16_t pattern) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 > x0 ? 1 : -1, sy = y1 > y0 ? 1 : -1;
  const bool along_x = dx > dy;
  const int length = along_x ? dx : dy, rise = along_x ? dy : dx;
  int error = length / 2;
  int x = x0, y = y0;
  for (int step = 0; step <= length; ++step) {
    const bool ink = (pattern << (step % 16)) & 0x8000;
    if (ink && clip.Contains(x, y)) pixels[y * kWidth + x] = colour;
    error -= rise;
    const bool side_step = error < 0;
    if (side_step) error += length;
    if (along_x) {
      x += sx;
      if (side_step) y += sy;
    } else {
      y += sy;
      if (side_step) x += sx;
    }
  }
}

int SceneCount() {
  const char* count = std::getenv("FPDEMO_LINE_SCENES");
  return count ? std::atoi(count) : 30;
}

class Scene {
 public:
  explicit Scene(unsigned seed) : random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  Rect Viewport() {
    if (Between(0, 3) == 0) return {0, 0, kWidth - 1, kHeight - 1};
    const int left = Between(0, kWidth - 1), top = Between(0, kHeight - 1);
    return {left, top, Between(left, kWidth - 1), Between(top, kHeight - 1)};
  }

  // Absolute coordinates: near the viewport's edges, anywhere on the screen,
  // or far off it.
  int Coordinate(int low, int high, int extent) {
    switch (Between(0, 3)) {
      case 0: return (Between(0, 1) ? low : high) + Between(-2, 2);
      case 1: return Between(0, extent - 1);
      case 2: return Between(-3 * extent, 4 * extent);
      default: return Between(low - 20, high + 20);
    }
  }

  uint16_t Pattern() {
    if (Between(0, 2) == 0) return 0xFFFF;
    return static_cast<uint16_t>(Between(0, 0xFFFF));
  }

 private:
  std::mt19937 random_;
};

void ExpectSame(const Screen& actual, const Screen& expected, int page) {
  int wrong = 0;
  for (size_t i = 0; i < actual.size(); ++i) {
    if (actual[i] == expected[i]) continue;
    if (++wrong <= 5)
      ADD_FAILURE() << "page " << page << " pixel " << i % kWidth << "," << i / kWidth << " is " << actual[i]
                    << ", expected " << expected[i];
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(GraphTest, LinetoMatchesAPerPixelBresenhamOnRandomScenes) {
  const int scenes = SceneCount();
  for (int n = 0; n < scenes; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    Scene scene(static_cast<unsigned>(n));
    Screen expected[2] = {ReadScreen(0), ReadScreen(1)};
    const int lines = scene.Between(50, 200);
    for (int i = 0; i < lines; ++i) {
      const int page = scene.Between(0, 1);
      const Rect view = scene.Viewport();
      const bool clip = scene.Between(0, 4) != 0;
      const int colour = scene.Between(0, 15);
      const uint16_t pattern = scene.Pattern();
      const int x0 = scene.Coordinate(view.left, view.right, kWidth), y0 = scene.Coordinate(view.top, view.bottom, kHeight);
      const int x1 = scene.Coordinate(view.left, view.right, kWidth), y1 = scene.Coordinate(view.top, view.bottom, kHeight);

      graph::setactivepage(page);
      graph::setviewport(view.left, view.top, view.right, view.bottom, clip ? 1 : 0);
      graph::setcolor(colour);
      graph::setlinestyle(graph::USERBIT_LINE, pattern, graph::NORM_WIDTH);
      graph::moveto(x0 - view.left, y0 - view.top);
      graph::lineto(x1 - view.left, y1 - view.top);
      ReferenceLine(expected[page], clip ? view : Rect{0, 0, kWidth - 1, kHeight - 1}, x0, y0, x1, y1, colour,
                    pattern);
    }
    for (int page = 0; page < 2; ++page) ExpectSame(ReadScreen(page), expected[page], page);
  }
}

TEST_F(GraphTest, LinesFromFarOffTheScreenDrawOnlyTheirVisiblePixels) {
  graph::setcolor(5);
  graph::moveto(-1000000000, 7);
  graph::lineto(1000000000, 7);
  graph::moveto(-1000000000, -1000000000);
  graph::lineto(1000000000, 1000000000);
  Screen expected(kWidth * kHeight, 0);
  for (int x = 0; x < kWidth; ++x) expected[7 * kWidth + x] = 5;
  for (int i = 0; i < kHeight; ++i) expected[i * kWidth + i] = 5;
  ExpectSame(ReadScreen(0), expected, 0);
}

}  // namespace
