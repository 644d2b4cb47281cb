#pragma once
// A fresh machine in the 640 x 350 mode and pixel reads of its pages.
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace graph_test {

class GraphTest : public ::testing::Test {
 public:
  void SetUp() override;
  void TearDown() override;

  // Colour of a pixel of page 0 (or `page`), read from the planes.
  static int Pixel(int x, int y, int page = 0);
  // Every pixel of page 0 that is not colour 0.
  static std::set<std::pair<int, int>> LitPixels();
};

}  // namespace graph_test
