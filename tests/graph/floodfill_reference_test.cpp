// floodfill against a plain per-pixel breadth-first fill on random scenes:
// closed outlines, stray pixels of every colour, random viewports, fill
// colours equal to the border or to colours inside. The pages must match
// pixel for pixel. FPDEMO_FLOODFILL_SCENES sets the number of scenes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <random>
#include <vector>

#include "graph_test_support.h"
#include "platform/graph/graph.h"

namespace {

using graph_test::GraphTest;

constexpr int kWidth = 640, kHeight = 350;

// Edges are inclusive, so a rectangle with left equal to right is one pixel wide.
struct Rect {
  int left, top, right, bottom;
  bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

std::vector<int> Screen(int page) {
  std::vector<int> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels[y * kWidth + x] = GraphTest::Pixel(x, y, page);
  return pixels;
}

// The 4-connected region around the seed without a pixel of `border`,
// within `clip`, painted in `colour`, one pixel at a time.
void ReferenceFill(std::vector<int>& pixels, const Rect& clip, int x, int y, int border, int colour) {
  // Without this record the search would not end: a painted pixel differs from the border unless
  // the two colours are equal, so its neighbours would queue it again and again.
  std::vector<bool> seen(pixels.size());
  std::deque<std::pair<int, int>> queue{{x, y}};
  while (!queue.empty()) {
    const auto [px, py] = queue.front();
    queue.pop_front();
    // Tested before the index is formed, so a position off the screen never reaches the vectors. A
    // seed outside the clip, or on a border pixel, paints nothing.
    if (!clip.Contains(px, py)) continue;
    const size_t at = static_cast<size_t>(py) * kWidth + px;
    if (seen[at] || pixels[at] == border) continue;
    seen[at] = true;
    pixels[at] = colour;
    queue.insert(queue.end(), {{px - 1, py}, {px + 1, py}, {px, py - 1}, {px, py + 1}});
  }
}

// Text that atoi can't read counts as 0, and then no scene is compared.
int SceneCount() {
  const char* count = std::getenv("FPDEMO_FLOODFILL_SCENES");
  return count ? std::atoi(count) : 40;
}

class Scene {
 public:
  // The scene number is the seed, so a failing scene can be drawn again by the same build.
  explicit Scene(unsigned seed) : random_(seed) {}

  // Both ends can be drawn; low must not exceed high.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A closed polygon of 3 to 12 corners, some of them off the screen.
  void Outline(int colour) {
    graph::setcolor(colour);
    const int corners = Between(3, 12);
    const int first_x = Between(-40, kWidth + 40), first_y = Between(-40, kHeight + 40);
    graph::moveto(first_x, first_y);
    for (int i = 1; i < corners; ++i) graph::lineto(Between(-40, kWidth + 40), Between(-40, kHeight + 40));
    graph::lineto(first_x, first_y);
  }

  void Draw() {
    const int outlines = Between(1, 8);
    for (int i = 0; i < outlines; ++i) Outline(Between(0, 15));
    // Strays come after the outlines and may land on them, opening gaps through which a fill gets
    // out.
    const int strays = Between(0, 3000);
    for (int i = 0; i < strays; ++i) graph::putpixel(Between(0, kWidth - 1), Between(0, kHeight - 1), Between(0, 15));
  }

 private:
  std::mt19937 random_;
};

TEST_F(GraphTest, FloodfillMatchesAPerPixelFillOnRandomScenes) {
  const int scenes = SceneCount();
  for (int n = 0; n < scenes; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    Scene scene(static_cast<unsigned>(n));
    graph::setactivepage(n % 4 == 3 ? 1 : 0);
    // The previous scene may have left a small viewport, and clearing that would leave old pixels
    // around it.
    graph::setviewport(0, 0, kWidth - 1, kHeight - 1, 1);
    graph::clearviewport();
    scene.Draw();

    Rect clip{0, 0, kWidth - 1, kHeight - 1};
    // Odd scenes fill inside a random rectangle of at least one pixel. Page 1 is used for n = 3,
    // 7, 11 and so on, which are odd, so its fills are clipped too.
    if (n % 2 == 1) {
      const int left = scene.Between(0, kWidth - 1), top = scene.Between(0, kHeight - 1);
      clip = {left, top, scene.Between(left, kWidth - 1), scene.Between(top, kHeight - 1)};
    }
    const int page = n % 4 == 3 ? 1 : 0;
    // Both pages are copied before the fill: one is the reference's starting point, the other must
    // come out unchanged.
    std::vector<int> expected = Screen(page);
    const std::vector<int> other_page = Screen(1 - page);

    const int border = scene.Between(0, 15);
    const int pattern = scene.Between(0, 4) == 0 ? graph::EMPTY_FILL : graph::SOLID_FILL;
    // About one scene in four has the fill colour equal to the border on purpose; by chance it
    // would be one in sixteen.
    const int colour = scene.Between(0, 3) == 0 ? border : scene.Between(0, 15);
    // The seed may lie up to 5 pixels outside the clip, where nothing may be painted. It is in
    // screen coordinates, while floodfill takes it relative to the viewport.
    const int x = scene.Between(clip.left - 5, clip.right + 5), y = scene.Between(clip.top - 5, clip.bottom + 5);
    graph::setviewport(clip.left, clip.top, clip.right, clip.bottom, 1);
    graph::setfillstyle(pattern, colour);
    graph::floodfill(x - clip.left, y - clip.top, border);

    // An empty fill paints the background, colour 0, whatever colour was set with it.
    ReferenceFill(expected, clip, x, y, border, pattern == graph::EMPTY_FILL ? 0 : colour);
    const std::vector<int> actual = Screen(page);
    int wrong = 0;
    for (size_t i = 0; i < actual.size(); ++i) {
      if (actual[i] == expected[i]) continue;
      // Names the first five wrong pixels and just counts the rest, so a leaked fill doesn't flood
      // the log.
      if (++wrong <= 5)
        ADD_FAILURE() << "pixel " << i % kWidth << "," << i / kWidth << " is " << actual[i] << ", expected "
                      << expected[i];
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_TRUE(Screen(1 - page) == other_page) << "the other page was touched";
  }
}

}  // namespace
