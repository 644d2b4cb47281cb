#pragma once
// A fresh machine in the 640 x 350 16-colour mode with the kit declared for
// it, and pixel access to the adapter's pages.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gkit/kit_modes.h"
#include "gkit/kit_state.h"
#include "gkit/planar_routines.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace gkit_test {

inline constexpr uint32_t kPageBytes = 0x8000;

inline pc::Adapter& Adapter() { return pc::TheMachine().adapter; }

inline int Pixel(int x, int y, int page = 0) {
  return Adapter().PixelColour(page * kPageBytes + static_cast<uint32_t>(y) * 80 + static_cast<uint32_t>(x) / 8, x % 8);
}

// Every pixel of a 640 x 350 page, row by row.
inline std::vector<uint8_t> PagePixels(int page = 0) {
  std::vector<uint8_t> pixels;
  pixels.reserve(640 * 350);
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(static_cast<uint8_t>(Pixel(x, y, page)));
  return pixels;
}

inline int CountColour(int colour, int page = 0) {
  int count = 0;
  for (uint8_t p : PagePixels(page)) count += p == colour;
  return count;
}

// A fresh machine in mode 10h, the kit declared for mode 16.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    pc::SetVideoMode(pc::kEgaHighMode);
    gkit::Kit() = gkit::KitState{};
    gkit::InstallPlanarRoutines();
    gkit::DeclareKitMode(16, 0, 0);
  }
};

}  // namespace gkit_test
