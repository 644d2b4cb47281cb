#pragma once
// Runs figure demonstrations directly on a fresh virtual PC: the program
// state start-up leaves (coprocessor or not, no messages loaded), a host
// that presses keys after chosen numbers of keyboard polls and answers every
// wait with Enter, and a pen that records what the figure draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/pc/keyboard.h"

namespace fractals_test {

// What the pen drew, and how many keyboard polls came before it (not compared).
struct DrawnLine {
  int16_t x0, y0, x1, y1;
  uint8_t colour;
  int16_t pen_width;
  int polls = 0;
  friend bool operator==(const DrawnLine& a, const DrawnLine& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1 && a.colour == b.colour &&
           a.pen_width == b.pen_width;
  }
};

struct DrawnPoint {
  int16_t x, y;
  uint8_t colour;
  int polls = 0;
  friend bool operator==(const DrawnPoint& a, const DrawnPoint& b) {
    return a.x == b.x && a.y == b.y && a.colour == b.colour;
  }
};

inline constexpr pc::KeyStroke kEnter{pc::kScanEnter, 13};
inline constexpr pc::KeyStroke kEscape{pc::kScanEscape, 27};
inline constexpr pc::KeyStroke kSpace{pc::kScanSpace, ' '};

class FigureHarness : public ::testing::Test {
 public:
  void SetUp() override { StartMachine(true); }
  void TearDown() override;

  // A new machine and program state; SetUp starts one with a coprocessor.
  void StartMachine(bool coprocessor);
  // `key` is queued once the program has polled the keyboard `polls` times.
  void PressAfterPolls(int polls, pc::KeyStroke key);

  int Polls() const;
  // How often the program waited for a key with none queued.
  int Waits() const;

  static const std::vector<DrawnLine>& Lines();
  static const std::vector<DrawnPoint>& Points();
  static void ClearDrawing();
};

}  // namespace fractals_test
