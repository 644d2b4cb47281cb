#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace picturegen {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, 16>;

// One of the EGA's 64 colours, from red, green and blue levels 0 to 3. Its
// bytes (00h, 55h, AAh, FFh) give the same level under both of the
// program's palette conversions.
constexpr Rgb EgaColour(int red, int green, int blue) {
  return {static_cast<std::uint8_t>(red * 0x55), static_cast<std::uint8_t>(green * 0x55),
          static_cast<std::uint8_t>(blue * 0x55)};
}

// A 16-colour picture for the 640 x 350 EGA screen: one palette index per
// pixel, rows top to bottom.
struct Picture {
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kWidth * kHeight, 0);
  Palette palette{};
  // Header bytes 70 to 93: six floats the Julia loader reads with the picture.
  std::array<float, 6> view{};

  std::uint8_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

}  // namespace picturegen
