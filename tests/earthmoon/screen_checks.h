#pragma once
// Reading the demonstration's snapshots: colours of the default palette,
// the background picture as the adapter shows it, and text as the graphics
// library draws it.
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "support/png_reader.h"
#include "support/screen_regions.h"

namespace earthmoon_test {

using fpdemo_test::Box;
using fpdemo_test::CountOf;
using fpdemo_test::PixelSet;
using fpdemo_test::PixelsOf;

// 0x00RRGGBB of colour 0-15 with the default EGA palette.
uint32_t DefaultRgb(int colour);

// The screen right after the background picture was shown.
fpdemo_test::Image PictureScreen();

// The pixels the library's default font sets for `text` at (x, y).
PixelSet TextPixels(const std::string& text, int x, int y);


// Pixels outside every box that differ from `reference`.
int DifferencesOutside(const fpdemo_test::Image& image, const fpdemo_test::Image& reference,
                       std::initializer_list<Box> boxes);

}  // namespace earthmoon_test
