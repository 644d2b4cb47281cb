/*
 * Streams a picture through libpng row by row, turning palette indices into RGB and stretching 350
 * rows to 480. Failures to open, allocate or encode end in std::runtime_error, with the libpng
 * structs destroyed first.
 */
#include "png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace picturegen {

void WritePng(const std::filesystem::path& path, const Picture& picture) {
  constexpr int kShownHeight = 480;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A null png leaves info null as well, so one test covers both allocations.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng: out of memory");
  }
  // Everything with a destructor exists before the jump point of libpng's
  // error handling.
  std::vector<png_byte> row(Picture::kWidth * 3);
  // With no custom error handler set, libpng errors jump back here and setjmp returns nonzero.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng: cannot write " + path.string());
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, Picture::kWidth, kShownHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int shown = 0; shown < kShownHeight; ++shown) {
    // Truncation repeats rows: shown 0 and 1 give y 0, 2 gives 1, and 479 gives 349, the last row.
    const int y = shown * Picture::kHeight / kShownHeight;
    for (int x = 0; x < Picture::kWidth; ++x) {
      // The mask keeps the index inside the 16 palette entries.
      const Rgb colour = picture.palette[picture.At(x, y) & 15];
      row[3 * x] = colour.red;
      row[3 * x + 1] = colour.green;
      row[3 * x + 2] = colour.blue;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

}  // namespace picturegen
