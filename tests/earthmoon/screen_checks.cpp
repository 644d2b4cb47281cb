/*
 * Builds reference screens and counts where two images differ. DefaultRgb, PictureScreen and
 * TextPixels each reset the one shared machine first, so a call discards whatever an earlier one
 * left on it, and each result comes from a fresh render.
 */
#include "screen_checks.h"

#include <filesystem>

#include "gkit/kit_modes.h"
#include "gkit/kit_state.h"
#include "gkit/picture.h"
#include "gkit/planar_routines.h"
#include "platform/graph/graph.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace earthmoon_test {

namespace {
fpdemo_test::Image Rendered() {
  pc::Frame frame;
  pc::RenderScreen(pc::TheMachine(), false, frame);
  return fpdemo_test::Image{pc::kScreenWidth, pc::kScreenHeight, frame.pixels};
}
}  // namespace

uint32_t DefaultRgb(int colour) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  // The whole screen takes one colour, so reading a single pixel is enough.
  pc::TheMachine().adapter.FillPlanes(static_cast<uint8_t>(colour));
  return Rendered().Pixel(0, 0);
}

fpdemo_test::Image PictureScreen() {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  gkit::Kit() = gkit::KitState{};
  gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(16, 0, 0);
  const std::string path = std::string(FPDEMO_DATA_DIR) + "/erthmn00.pcx";
  gkit::ShowPicture(path.c_str());
  return Rendered();
}

PixelSet TextPixels(const std::string& text, int x, int y) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  int driver = graph::EGA, mode = graph::EGAHI;
  graph::initgraph(&driver, &mode, "");
  graph::setcolor(15);
  graph::outtextxy(x, y, text.c_str());
  // The screen must be rendered before closegraph and before DefaultRgb below, which resets the
  // machine and would wipe the text.
  const fpdemo_test::Image screen = Rendered();
  graph::closegraph();
  return PixelsOf(screen, DefaultRgb(15), Box{0, 0, 639, 349});
}

int DifferencesOutside(const fpdemo_test::Image& image, const fpdemo_test::Image& reference,
                       std::initializer_list<Box> boxes) {
  // A pixel covered by several overlapping boxes is still skipped just once, and an empty box list
  // compares the full 640 x 350 screen.
  int differences = 0;
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      bool excluded = false;
      for (const Box& box : boxes) excluded = excluded || box.Contains(x, y);
      if (!excluded && image.Pixel(x, y) != reference.Pixel(x, y)) ++differences;
    }
  }
  return differences;
}

}  // namespace earthmoon_test
