#include "fractal_screen.h"

#include <sys/stat.h>

#include "platform/pc/bios_fonts.h"
#include "support/fixture_files.h"
#include "support/temp_dir.h"

namespace fractals_test {

fpdemo_test::RunResult RunFractals(const FractalRun& run) {
  fpdemo_test::TempDir dir;
  fpdemo_test::WriteDataFiles(dir);
  // The first match wins: a FIFO goes before given bytes, and given bytes before the committed
  // picture. Empty bytes count as none given.
  if (run.picture_fifo) {
    EXPECT_EQ(mkfifo((dir.path() / "mandel00.pcx").c_str(), 0644), 0);
  } else if (!run.picture_bytes.empty()) {
    dir.Write("mandel00.pcx", run.picture_bytes);
  } else if (run.with_picture) {
    dir.Write("mandel00.pcx", fpdemo_test::ReadFile(std::filesystem::path(FPDEMO_DATA_DIR) / "mandel00.pcx"));
  }
  fpdemo_test::RunOptions options;
  options.data_dir = dir.path();
  options.keys = run.keys;
  options.environment = run.environment;
  if (!run.coprocessor) options.arguments.push_back("--no-fpu");
  return fpdemo_test::RunFpdemo(options);
}

uint32_t EgaRgb(int colour) {
  static constexpr uint32_t kColours[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                            0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                            0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask keeps the index inside the table: 17 reads entry 1.
  return kColours[colour & 15];
}

::testing::AssertionResult ShowsText(const fpdemo_test::Image& screen, int x, int y, std::string_view text,
                                     uint32_t ink, int glyph_height) {
  for (size_t i = 0; i < text.size(); ++i) {
    const uint8_t c = static_cast<uint8_t>(text[i]);
    const uint8_t* glyph = glyph_height == 14 ? pc::kFont8x14[c] : pc::kFont8x8[c];
    for (int row = 0; row < glyph_height; ++row) {
      for (int column = 0; column < 8; ++column) {
        const int px = x + 8 * static_cast<int>(i) + column, py = y + row;
        if (px < 0 || py < 0 || px >= screen.width || py >= screen.height)
          return ::testing::AssertionFailure() << "text leaves the screen at " << px << "," << py;
        // Bit 7 of a glyph row is its leftmost pixel; column 3 moves bit 4 into that place.
        const bool has_ink = (glyph[row] << column) & 0x80;
        // Fails both on missing ink and on ink where the glyph has none. Other colours behind the
        // text are not looked at.
        if ((screen.Pixel(px, py) == ink) != has_ink)
          return ::testing::AssertionFailure() << "character " << i << " ('" << text[i] << "') differs at " << px
                                               << "," << py << ": " << std::hex << screen.Pixel(px, py);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

int CountPixels(const fpdemo_test::Image& screen, uint32_t rgb, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) count += screen.Pixel(x, y) == rgb;
  return count;
}

// The division drops the half: 10 characters give (639 - 80) / 2 = 279, and with an extra of 2
// they give 278.
int Centred(int characters, int extra) { return (639 - 8 * characters - extra) / 2; }

}  // namespace fractals_test
