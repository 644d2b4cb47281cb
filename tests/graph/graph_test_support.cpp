/*
 * Puts the machine into graphics mode before a test and out of it afterwards, and reads pixels
 * from adapter memory.
 */
#include "graph_test_support.h"

#include "platform/graph/graph.h"
#include "platform/pc/machine.h"

namespace graph_test {

void GraphTest::SetUp() {
  pc::ResetMachine({}, nullptr);
  int driver = graph::EGA, mode = graph::EGAHI;
  graph::initgraph(&driver, &mode, "");
}

void GraphTest::TearDown() { graph::closegraph(); }

int GraphTest::Pixel(int x, int y, int page) {
  // Rows take 80 bytes: pixel (9, 2) of page 1 is byte 0x8000 + 160 + 1, bit offset 1.
  return pc::TheMachine().adapter.PixelColour(page * 0x8000u + static_cast<uint32_t>(y) * 80 + x / 8, x % 8);
}

std::set<std::pair<int, int>> GraphTest::LitPixels() {
  std::set<std::pair<int, int>> lit;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x)
      if (Pixel(x, y) != 0) lit.insert({x, y});
  return lit;
}

}  // namespace graph_test
