#include "host/interactive/sharp_scaler.h"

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
  ScaledPicture out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, 0x123456)};
  scaler.Scale(frame, pc::kWholeScreen, out.pixels.data(), width);
  return out;
}

TEST(SharpScaler, IntegerFactorRepeatsEveryPixelExactly) {
  const pc::Frame frame = Stripes();
  const ScaledPicture out = Scale(frame, 1280, 700);
  for (int y = 0; y < 700; y += 7)
    for (int x = 0; x < 1280; ++x) ASSERT_EQ(out.pixels[y * 1280 + x], frame.pixels[(y / 2) * 640 + x / 2]) << x;
}

class SharpScalerSizes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(SharpScalerSizes, BlendsAtMostOnePixelPerSourceBoundary) {
  const auto [width, height] = GetParam();
  const ScaledPicture out = Scale(Stripes(), width, height);
  const int row = height / 2;
  int grey = 0, runs = 0;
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
  EXPECT_GE(runs, 640) << "every source column stays visible";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SharpScalerSizes,
                         ::testing::Values(std::pair{960, 720}, std::pair{1440, 1080}, std::pair{1000, 750},
                                           std::pair{1920, 1440}));

// Rows of two colours in turn, scaled in both directions: every output
// pixel mixes the two by one weight w of 256, each channel on its own as
// (first * (256 - w) + second * w) / 256 rounded down.
TEST(SharpScaler, BlendsEachChannelByOneWeight) {
  constexpr uint32_t kFirst = 0x10E080, kSecond = 0xF02004;
  pc::Frame frame;
  for (int y = 0; y < pc::kScreenHeight; ++y)
    for (int x = 0; x < pc::kScreenWidth; ++x) frame.pixels[y * pc::kScreenWidth + x] = (y % 2) ? kSecond : kFirst;
  const ScaledPicture out = Scale(frame, 1000, 750);
  auto mixes = [](uint32_t pixel, uint32_t a, uint32_t b) {
    for (uint32_t w = 0; w <= 256; ++w) {
      bool all = true;
      for (const int shift : {0, 8, 16, 24}) {
        const uint32_t ca = a >> shift & 0xFF, cb = b >> shift & 0xFF;
        all = all && (pixel >> shift & 0xFF) == (ca * (256 - w) + cb * w) / 256;
      }
      if (all) return true;
    }
    return false;
  };
  int blended = 0;
  for (int y = 0; y < 750; ++y) {
    const uint32_t pixel = out.pixels[static_cast<size_t>(y) * 1000 + 500];
    ASSERT_TRUE(mixes(pixel, kFirst, kSecond) || mixes(pixel, kSecond, kFirst)) << std::hex << pixel << " in row " << y;
    if (pixel != kFirst && pixel != kSecond) ++blended;
  }
  EXPECT_GT(blended, 0) << "the rows do not fall on whole source rows";
}

// A black picture scaled whole, then one source row or column painted and
// only it rescaled.
struct LineChange {
  bool row;  // else a column
  int line;
  int width, height;
};

class SharpScalerLineChange : public ::testing::TestWithParam<LineChange> {};

TEST_P(SharpScalerLineChange, RescalesOnlyTheOutputLinesThatDependOnIt) {
  const LineChange c = GetParam();
  pc::Frame frame;
  host::SharpScaler scaler;
  scaler.Resize(c.width, c.height);
  std::vector<uint32_t> out(static_cast<size_t>(c.width) * c.height, 0);
  scaler.Scale(frame, pc::kWholeScreen, out.data(), c.width);
  pc::PixelRegion changed = pc::kWholeScreen;
  (c.row ? changed.first_row : changed.first_column) = c.line;
  (c.row ? changed.last_row : changed.last_column) = c.line;
  for (int y = changed.first_row; y <= changed.last_row; ++y)
    for (int x = changed.first_column; x <= changed.last_column; ++x) frame.pixels[y * pc::kScreenWidth + x] = 0xFF0000;
  const auto written = scaler.Scale(frame, changed, out.data(), c.width);

  const int source = c.row ? pc::kScreenHeight : pc::kScreenWidth, across = c.row ? c.height : c.width;
  const int first = c.row ? written.first_row : written.first_column;
  const int last = c.row ? written.last_row : written.last_column;
  EXPECT_EQ(c.row ? written.first_column : written.first_row, 0) << "the whole line along it";
  EXPECT_EQ(c.row ? written.last_column : written.last_row, (c.row ? c.width : c.height) - 1);
  EXPECT_LE(first, c.line * across / source);
  EXPECT_GE(last, (c.line + 1) * across / source - 1);
  EXPECT_LE(last - first, 4);
  for (int i = 0; i < across; ++i) {
    const uint32_t pixel = c.row ? out[static_cast<size_t>(i) * c.width + c.width / 2]
                                 : out[static_cast<size_t>(c.height / 2) * c.width + i];
    EXPECT_EQ(pixel != 0, i >= first && i <= last) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, SharpScalerLineChange,
                         ::testing::Values(LineChange{true, 100, 960, 720}, LineChange{false, 321, 1000, 750},
                                           LineChange{false, 0, 1440, 1080}, LineChange{true, 349, 1100, 820}));

// Scaling only the changed regions, change after change, gives the picture a
// full scale of the last frame gives.
TEST(SharpScaler, ScalingChangedRegionsMatchesAFreshScale) {
  pc::Frame frame = Stripes();
  host::SharpScaler scaler;
  scaler.Resize(1100, 820);
  std::vector<uint32_t> out(1100 * 820, 0);
  scaler.Scale(frame, pc::kWholeScreen, out.data(), 1100);
  uint32_t seed = 12345;
  auto next = [&seed](int limit) {
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(limit));
  };
  for (int change = 0; change < 40; ++change) {
    const int top = next(pc::kScreenHeight), left = next(pc::kScreenWidth);
    const int bottom = std::min(pc::kScreenHeight - 1, top + next(30)),
              right = std::min(pc::kScreenWidth - 1, left + next(50));
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x)
        frame.pixels[y * pc::kScreenWidth + x] = 0x010101u * static_cast<uint32_t>(next(256));
    scaler.Scale(frame, {top, bottom, left, right}, out.data(), 1100);
  }
  const ScaledPicture fresh = Scale(frame, 1100, 820);
  ASSERT_EQ(out, fresh.pixels);
}

}  // namespace
