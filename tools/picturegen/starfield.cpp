/*
 * Scatters a repeatable star field from a fixed-seed generator. Bright stars are drawn after the
 * faint ones from the same sequence, so changing the first loop's count or draws moves them too.
 */
#include "starfield.h"

#include <cstdint>

#include "earth_moon_palette.h"

namespace picturegen::earth_moon {
namespace {

constexpr int kStarCount = 340;
constexpr int kBrightStarCount = 7;

class StarSequence {
 public:
  int Below(int limit) {
    // Unsigned overflow wraps, so this is a linear congruential step modulo 2^64.
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator repeat quickly; the shift keeps the top 31, which also fit
    // an int.
    return static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(limit));
  }

 private:
  std::uint64_t state_ = 0x853C49E6748FEA9Bull;
};

// Bounds are tested first, so arms beyond the edge never reach is_sky or At.
void PutIfSky(Picture& picture, const std::function<bool(int, int)>& is_sky, int x, int y, std::uint8_t colour) {
  if (x >= 0 && x < Picture::kWidth && y >= 0 && y < Picture::kHeight && is_sky(x, y)) picture.At(x, y) = colour;
}

}  // namespace

void PaintStars(Picture& picture, const std::function<bool(int x, int y)>& is_sky) {
  StarSequence sequence;
  for (int star = 0; star < kStarCount; ++star) {
    // All three draws happen even where there is no sky, so a different mask leaves the other
    // stars in place.
    const int x = sequence.Below(Picture::kWidth);
    const int y = sequence.Below(Picture::kHeight);
    const int kind = sequence.Below(100);
    // Of 100 kinds, 55 are dark grey, 30 light grey, 11 white, 2 yellow and 2 light red.
    const std::uint8_t colour = kind < 55   ? kDarkGrey
                                : kind < 85 ? kLightGrey
                                : kind < 96 ? kWhite
                                : kind < 98 ? kYellow
                                            : kLightRed;
    PutIfSky(picture, is_sky, x, y, colour);
  }
  for (int star = 0; star < kBrightStarCount; ++star) {
    const int x = sequence.Below(Picture::kWidth);
    const int y = sequence.Below(Picture::kHeight);
    PutIfSky(picture, is_sky, x, y, kWhite);
    for (int arm : {-1, 1}) {
      PutIfSky(picture, is_sky, x + arm, y, kLightGrey);
      PutIfSky(picture, is_sky, x, y + arm, kLightGrey);
      PutIfSky(picture, is_sky, x + 2 * arm, y, kDarkGrey);
    }
  }
}

}  // namespace picturegen::earth_moon
