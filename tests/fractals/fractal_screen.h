#pragma once
// Driving the fractal demonstrations of the real binary headless, and
// reading the graphics screen back: colours and text drawn in the PC fonts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/run_fpdemo.h"

namespace fractals_test {

inline constexpr int kHilbert = 0, kTree = 1, kDragon = 2, kFern = 3, kJulia = 4;

// A run on a PC with a coprocessor and the committed mandel00.pcx, unless
// told otherwise.
struct FractalRun {
  explicit FractalRun(std::string script) : keys(std::move(script)) {}
  FractalRun& WithoutCoprocessor() {
    coprocessor = false;
    return *this;
  }
  // The variable 87 set: all arithmetic emulated, the coprocessor still reported.
  FractalRun& Emulated() {
    environment.push_back("87=N");
    return *this;
  }
  FractalRun& WithoutPicture() {
    with_picture = false;
    return *this;
  }
  FractalRun& WithPictureBytes(std::string bytes) {
    picture_bytes = std::move(bytes);
    return *this;
  }
  // mandel00.pcx a FIFO that nothing writes to.
  FractalRun& WithPictureAsFifo() {
    picture_fifo = true;
    return *this;
  }

  std::string keys;
  bool coprocessor = true;
  std::vector<std::string> environment;
  bool with_picture = true;
  std::string picture_bytes;  // when not empty, mandel00.pcx holds these
  bool picture_fifo = false;
};

// Runs fpdemo on the shared test language (message n reads "Message n").
fpdemo_test::RunResult RunFractals(const FractalRun& run);

// The screen colour of the default EGA palette's colour 0 to 15.
uint32_t EgaRgb(int colour);

// Whether `text` is drawn with the top-left of its first cell at (x, y): in
// the 8 x 8 font (or the 8 x 14 set), every ink pixel in `ink` and no other
// pixel of its cells in `ink`.
::testing::AssertionResult ShowsText(const fpdemo_test::Image& screen, int x, int y, std::string_view text,
                                     uint32_t ink, int glyph_height = 8);
// Pixels of colour `rgb` in the rectangle (corners included).
int CountPixels(const fpdemo_test::Image& screen, uint32_t rgb, int left, int top, int right, int bottom);

// The x at which the frame centres a line of `characters` 8-pixel cells:
// (639 - width - extra) / 2.
int Centred(int characters, int extra = 0);

}  // namespace fractals_test
