#include "host/window/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A frame of vertical stripes one source pixel wide, black and white.
pc::Frame Stripes() {
  pc::Frame frame;
  for (int y = 0; y < pc::kScreenHeight; ++y)
    for (int x = 0; x < pc::kScreenWidth; ++x) frame.pixels[y * pc::kScreenWidth + x] = (x % 2) ? 0xFFFFFF : 0;
  return frame;
}

struct ScaledPicture {
  int width, height;
  std::vector<uint32_t> pixels;
};

ScaledPicture Scale(const pc::Frame& frame, int width, int height) {
  host::SharpScaler scaler;
  scaler.Resize(width, height);
  // The filler is no grey, so it cannot come from black and white stripes and marks pixels left
  // unwritten.
  ScaledPicture out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x123456)};
  scaler.Scale(frame, host::SharpScaler::kWholeScreen, out.pixels.data(), width);
  return out;
}

TEST(SharpScaler, IntegerFactorRepeatsEveryPixelExactly) {
  const pc::Frame frame = Stripes();
  const ScaledPicture out = Scale(frame, 1280, 700);
  // The factor is 2 both ways, so output (x, y) must equal source (x / 2, y / 2). Steps of 7 visit
  // even and odd rows in turn.
  for (int y = 0; y < 700; y += 7)
    for (int x = 0; x < 1280; ++x) ASSERT_EQ(out.pixels[y * 1280 + x], frame.pixels[(y / 2) * 640 + x / 2]) << x;
}

class SharpScalerSizes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SharpScalerSizes, BlendsAtMostOnePixelPerSourceBoundary) {
  const auto [width, height] = GetParam();
  const ScaledPicture out = Scale(Stripes(), width, height);
  // The stripes are vertical, so one row stands for the whole picture.
  const int row = height / 2;
  int grey = 0, runs = 0;
  // No 24-bit pixel has this value, so the first pixel counts as the start of a run.
  uint32_t previous = 0xFFFFFFFF;
  for (int x = 0; x < width; ++x) {
    const uint32_t p = out.pixels[row * width + x];
    ASSERT_NE(p, 0x123456u) << "pixel " << x << " not written";
    if (p != 0 && p != 0xFFFFFF) {
      ++grey;
      ASSERT_NE(previous, p) << "two blended pixels side by side at " << x;
    }
    if (p != previous) ++runs;
    previous = p;
  }
  EXPECT_LE(grey, 640) << "at most one blended pixel per boundary";
  // Neighbouring source columns differ in colour, so each one that stays visible adds at least one
  // run; 640 columns need 640.
  EXPECT_GE(runs, 640) << "every source column stays visible";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharpScalerSizes,
                         ::testing::Values(std::pair{960, 720}, std::pair{1440, 1080}, std::pair{1000, 750},
                                           std::pair{1920, 1440}));

TEST(SharpScaler, RescalesOnlyRowsThatDependOnChangedSourceRows) {
  pc::Frame frame;
  host::SharpScaler scaler;
  scaler.Resize(960, 720);
  std::vector<uint32_t> out(960 * 720, 0);
  scaler.Scale(frame, host::SharpScaler::kWholeScreen, out.data(), 960);
  for (int x = 0; x < pc::kScreenWidth; ++x) frame.pixels[100 * pc::kScreenWidth + x] = 0xFF0000;
  const auto written = scaler.Scale(frame, {100, 100, 0, pc::kScreenWidth - 1}, out.data(), 960);
  EXPECT_LE(written.first_row, 100 * 720 / 350);
  EXPECT_GE(written.last_row, 101 * 720 / 350 - 1);
  EXPECT_LE(written.last_row - written.first_row, 4);
  EXPECT_EQ(written.first_column, 0);
  EXPECT_EQ(written.last_column, 959);
  for (int y = 0; y < 720; ++y) {
    const bool red = out[y * 960 + 480] != 0;
    EXPECT_EQ(red, y >= written.first_row && y <= written.last_row) << y;
  }
}

TEST(SharpScaler, RescalesOnlyColumnsThatDependOnChangedSourceColumns) {
  pc::Frame frame;
  host::SharpScaler scaler;
  scaler.Resize(1000, 750);
  std::vector<uint32_t> out(1000 * 750, 0);
  scaler.Scale(frame, host::SharpScaler::kWholeScreen, out.data(), 1000);
  for (int y = 0; y < pc::kScreenHeight; ++y) frame.pixels[y * pc::kScreenWidth + 321] = 0x00FF00;
  const auto written = scaler.Scale(frame, {0, pc::kScreenHeight - 1, 321, 321}, out.data(), 1000);
  EXPECT_EQ(written.first_row, 0);
  EXPECT_EQ(written.last_row, 749);
  EXPECT_LE(written.first_column, 321 * 1000 / 640);
  EXPECT_GE(written.last_column, 322 * 1000 / 640 - 1);
  EXPECT_LE(written.last_column - written.first_column, 3);
  for (int x = 0; x < 1000; ++x) {
    const bool green = out[375 * 1000 + x] != 0;
    EXPECT_EQ(green, x >= written.first_column && x <= written.last_column) << x;
  }
}

// Scaling only the changed regions, change after change, gives the picture a
// full scale of the last frame gives.
TEST(SharpScaler, ScalingChangedRegionsMatchesAFreshScale) {
  pc::Frame frame = Stripes();
  host::SharpScaler scaler;
  scaler.Resize(1100, 820);
  std::vector<uint32_t> out(1100 * 820, 0);
  scaler.Scale(frame, host::SharpScaler::kWholeScreen, out.data(), 1100);
  // A fixed seed repeats the same changes in every run.
  uint32_t seed = 12345;
  auto next = [&seed](int limit) {
    seed = seed * 1103515245 + 12345;
    // The low bits of such a generator repeat after short periods, so the lowest eight are
    // dropped.
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(limit));
  };
  for (int change = 0; change < 40; ++change) {
    const int top = next(pc::kScreenHeight), left = next(pc::kScreenWidth);
    // Regions span up to 30 rows and 50 columns and are cut off at the screen's edge.
    const int bottom = std::min(pc::kScreenHeight - 1, top + next(30)),
              right = std::min(pc::kScreenWidth - 1, left + next(50));
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        frame.pixels[y * pc::kScreenWidth + x] = 0x010101u * static_cast<uint32_t>(next(256));
    // The buffer carries over, so an output line missed in one change stays stale unless a later
    // change covers it.
    scaler.Scale(frame, {top, bottom, left, right}, out.data(), 1100);
  }
  const ScaledPicture fresh = Scale(frame, 1100, 820);
  ASSERT_EQ(out, fresh.pixels);
}

}  // namespace
