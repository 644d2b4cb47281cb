/*
 * Scans a box of an image pixel by pixel and gathers the positions of one colour, their number, or
 * the set of colours present.
 */
#include "support/screen_regions.h"

namespace fpdemo_test {

PixelSet PixelsOf(const Image& image, uint32_t rgb, const Box& box) {
  PixelSet pixels;
  // Both edges are included: kWholeScreen covers 640 x 350 pixels.
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x)
      if (image.Pixel(x, y) == rgb) pixels.insert({x, y});
  return pixels;
}

int CountOf(const Image& image, uint32_t rgb, const Box& box) {
  return static_cast<int>(PixelsOf(image, rgb, box).size());
}

std::set<uint32_t> ColoursIn(const Image& image, const Box& box) {
  std::set<uint32_t> colours;
  for (int y = box.y1; y <= box.y2; ++y)
    for (int x = box.x1; x <= box.x2; ++x) colours.insert(image.Pixel(x, y));
  return colours;
}

}  // namespace fpdemo_test
