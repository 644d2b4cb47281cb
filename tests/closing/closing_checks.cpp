#include "closing_checks.h"

#include <cmath>

#include "earthmoon/closing/emblem.h"
#include "platform/fpu/bit_cast.h"
#include "platform/pc/bios_fonts.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace closing_test {

namespace {
constexpr int kGlyphRows = 14;
constexpr int kBaselineRow = 10;

double Value(fpu::Float32 f) { return fpu::BitCast<float>(f.bits); }
}  // namespace

uint32_t DefaultRgb(int colour) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  pc::SetVideoMode(pc::kEgaHighMode);
  pc::TheMachine().adapter.FillPlanes(static_cast<uint8_t>(colour));
  pc::Frame frame;
  pc::RenderScreen(pc::TheMachine(), false, frame);
  return frame.pixels[0];
}

PixelSet KitTextPixels(const std::string& text, int x, int baseline) {
  PixelSet pixels;
  for (const char c : text) {
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    const uint8_t* glyph = pc::kFont8x14[static_cast<uint8_t>(c)];
    for (int row = 0; row < kGlyphRows; ++row)
      for (int column = 0; column < 8; ++column)
        if (glyph[row] & (0x80 >> column)) pixels.insert({x + column, baseline - kBaselineRow + row});
    x += 8;
  }
  return pixels;
}

std::vector<ScreenPosition> ProjectedCorners(const earthmoon::Pose& pose) {
  const double a1 = Value(pose.a1), a2 = Value(pose.a2), a3 = Value(pose.a3);
  std::vector<ScreenPosition> corners;
  for (earthmoon::Solid* piece : {&earthmoon::EmblemPieceA(), &earthmoon::EmblemPieceB()}) {
    for (const earthmoon::ModelPoint& p : piece->vertices) {
      const double x = -p.x, y = p.y, z = p.z;
      const double u = x * std::cos(a1) - z * std::sin(a1), v = x * std::sin(a1) + z * std::cos(a1);
      const double x2 = u * std::cos(a2) + y * std::sin(a2), w = y * std::cos(a2) - u * std::sin(a2);
      const double z3 = v * std::cos(a3) - w * std::sin(a3), y3 = v * std::sin(a3) + w * std::cos(a3);
      const double cx = x2 + Value(pose.tx), cy = y3 + Value(pose.ty), cz = z3 + Value(pose.tz);
      // Projects on an 800 x 600 grid, then scales to 640 x 350: a point on the axis lands at 399
      // * 639 / 799, about 319.1, and 299 * 349 / 599, about 174.2.
      corners.push_back({(1200.0 * cx / cz + 399.0) * 639.0 / 799.0, (1200.0 * cy / cz + 299.0) * 349.0 / 599.0});
    }
  }
  return corners;
}

}  // namespace closing_test
