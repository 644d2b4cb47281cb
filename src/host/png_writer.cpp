/*
 * Writes a frame as an RGB PNG through libpng. WritePng owns the file and the converted pixels and
 * lends both to Encode, because a longjmp out of libpng must not skip their destructors.
 */
#include "host/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace host {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<uint8_t> RgbRows(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    // Red, green and blue sit in bits 16 to 23, 8 to 15 and 0 to 7: 0xFFAA00 becomes the bytes FF,
    // AA, 00.
    rgb[3 * i] = static_cast<uint8_t>(frame.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(frame.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(frame.pixels[i]);
  }
  return rgb;
}

// libpng reports errors by longjmp, so this frame holds nothing that needs a destructor.
bool Encode(std::FILE* file, const uint8_t* rgb, std::optional<PixelAspect> aspect) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A libpng error in the calls below returns control to this setjmp, which then yields nonzero
  // and leads to the cleanup.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, pc::kScreenWidth, pc::kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pixels per unit across and down: a narrow pixel puts more of them across.
  if (aspect) png_set_pHYs(png, info, aspect->height, aspect->width, PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    // Rows are found by the fixed screen size, so the buffer must hold kScreenWidth *
    // kScreenHeight pixels of three bytes.
    png_write_row(png, rgb + static_cast<std::size_t>(y) * pc::kScreenWidth * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

bool WritePng(const std::string& path, const pc::Frame& frame, std::optional<PixelAspect> aspect) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  const std::vector<uint8_t> rgb = RgbRows(frame);
  // The flush makes a late write error, such as a full disk, count as failure; the closer ignores
  // fclose's result.
  return Encode(file.get(), rgb.data(), aspect) && std::fflush(file.get()) == 0;
}

}  // namespace host
