#include "mandelbrot_picture.h"

#include <cmath>
#include <cstdint>

#include "dither.h"

namespace picturegen {
namespace {

// Palette index 0 is the set (black, the fill of the explanation box), 7 the
// box's text, 15 its outline, 14 a time-line colour of the Julia end screen;
// the other twelve fill out the ramp. The ramp is a cycle: its last colour
// blends back into the first, repeated at the end.
constexpr std::uint8_t kCycle[] = {1, 2, 3, 4, 7, 5, 15, 6, 14, 8, 9, 10, 11, 12, 13, 1};
constexpr int kRampLength = sizeof kCycle - 1;

Palette MakePalette() {
  Palette palette{};
  const Rgb colours[kRampLength] = {
      EgaColour(0, 0, 1), EgaColour(0, 0, 2), EgaColour(0, 1, 2), EgaColour(0, 1, 3), EgaColour(1, 2, 3),
      EgaColour(2, 3, 3), EgaColour(3, 3, 3), EgaColour(3, 3, 2), EgaColour(3, 3, 1), EgaColour(3, 2, 0),
      EgaColour(3, 1, 0), EgaColour(2, 0, 0), EgaColour(2, 0, 1), EgaColour(1, 0, 1), EgaColour(1, 0, 2),
  };
  for (int i = 0; i < kRampLength; ++i) palette[kCycle[i]] = colours[i];
  return palette;
}

// The view: the box's width spans real -1.95 to 0.45, the real axis runs
// through the middle of the box, and a pixel is 1.37 times as tall as it is
// wide on the 4:3 screen.
constexpr double kCentreX = 327.5;
constexpr double kCentreY = 167.5;
constexpr double kCentreReal = -0.75;
constexpr double kStep = 2.4 / 525.0;
constexpr double kStepY = kStep * (640.0 / 4.0) / (350.0 / 3.0);

constexpr int kMaxIterations = 2500;
constexpr double kEscapeSquared = 65536.0;  // a large bound keeps the bands smooth
constexpr int kSubsamples = 3;             // per axis

// Main cardioid and period-2 disc: no need to iterate.
bool InMainBodies(double re, double im) {
  const double q = (re - 0.25) * (re - 0.25) + im * im;
  if (q * (q + (re - 0.25)) <= 0.25 * im * im) return true;
  return (re + 1.0) * (re + 1.0) + im * im <= 0.0625;
}

// Continuous escape count, or a negative value for points of the set.
double SmoothEscapeCount(double re, double im) {
  if (InMainBodies(re, im)) return -1.0;
  double x = 0.0;
  double y = 0.0;
  for (int n = 0; n < kMaxIterations; ++n) {
    const double xx = x * x;
    const double yy = y * y;
    if (xx + yy > kEscapeSquared) return n + 1.0 - std::log2(0.5 * std::log2(xx + yy));
    y = 2.0 * x * y + im;
    x = xx - yy + re;
  }
  return -1.0;
}

// Position along the cyclic ramp: slow bands far out, faster ones near the set.
double RampPosition(double count) { return 9.5 * std::log(count + 3.0) - 18.5; }

// A pixel from a 3 x 3 grid of samples: black in the share of the set, the
// rest the ramp colour of the mean position of the escaping samples.
std::uint8_t PixelColour(int x, int y) {
  int inside = 0;
  double position_sum = 0.0;
  for (int sy = 0; sy < kSubsamples; ++sy) {
    for (int sx = 0; sx < kSubsamples; ++sx) {
      const double re = kCentreReal + (x - kCentreX + (sx + 0.5) / kSubsamples - 0.5) * kStep;
      const double im = (kCentreY - y - (sy + 0.5) / kSubsamples + 0.5) * kStepY;
      const double count = SmoothEscapeCount(re, im);
      if (count < 0.0) {
        ++inside;
      } else {
        position_sum += RampPosition(count);
      }
    }
  }
  constexpr int kSamples = kSubsamples * kSubsamples;
  if (DitherCovers(static_cast<float>(inside) / kSamples, x, y)) return 0;
  const double position = position_sum / (kSamples - inside);
  const double wrapped = position - kRampLength * std::floor(position / kRampLength);
  return DitherRamp(kCycle, static_cast<float>(wrapped), x, y);
}

}  // namespace

Picture MakeMandelbrotPicture() {
  Picture picture;
  picture.palette = MakePalette();
  const double left = kCentreReal - kCentreX * kStep;
  const double right = kCentreReal + (Picture::kWidth - 1 - kCentreX) * kStep;
  const double top = kCentreY * kStepY;
  const double bottom = -(Picture::kHeight - 1 - kCentreY) * kStepY;
  picture.view = {static_cast<float>(right), static_cast<float>(left), static_cast<float>(top),
                  static_cast<float>(bottom), 0.0f, 0.0f};
  for (int y = 0; y < Picture::kHeight; ++y) {
    for (int x = 0; x < Picture::kWidth; ++x) picture.At(x, y) = PixelColour(x, y);
  }
  return picture;
}

}  // namespace picturegen
