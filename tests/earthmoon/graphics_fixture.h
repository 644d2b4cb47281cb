#pragma once
// A fresh machine in the graphics library's 640 x 350 mode, the engine's
// state reset, and pixel reads of the adapter's pages.
#include <gtest/gtest.h>

#include <cstdint>

#include "earthmoon/engine/view_state.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"

namespace earthmoon_test {

inline int Pixel(int x, int y, int page = 0) {
  return pc::TheMachine().adapter.PixelColour(page * 0x8000u + static_cast<uint32_t>(y) * 80 + static_cast<uint32_t>(x) / 8,
                                              x % 8);
}

inline int CountColour(int colour, int page = 0) {
  int count = 0;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) count += Pixel(x, y, page) == colour;
  return count;
}

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    int driver = graph::EGA, mode = graph::EGAHI;
    graph::initgraph(&driver, &mode, "");
    frame::GraphicsMaxX = 639;
    frame::GraphicsMaxY = 349;
    earthmoon::View() = earthmoon::ViewState{};
  }
  void TearDown() override { graph::closegraph(); }
};

}  // namespace earthmoon_test
