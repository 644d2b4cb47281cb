#include "host/files/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdlib>
#include <new>
#include <vector>

namespace host {

namespace {
// Where libpng's output and allocations go; libpng calls back in C, so the
// callbacks throw nothing and note a failure for the caller.
struct PngSink {
  std::string bytes;
  bool out_of_memory = false;
};

void Append(png_structp png, png_bytep data, png_size_t length) {
  PngSink& sink = *static_cast<PngSink*>(png_get_io_ptr(png));
  try {
    sink.bytes.append(reinterpret_cast<const char*>(data), length);
    return;
  } catch (const std::bad_alloc&) {
    sink.out_of_memory = true;
  }
  png_error(png, "out of memory");  // outside the handler: it does not return
}

void Flush(png_structp) {}

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
  void* block = std::malloc(size);
  if (!block) static_cast<PngSink*>(png_get_mem_ptr(png))->out_of_memory = true;
  return block;
}

void Free(png_structp, png_voidp block) { std::free(block); }

[[noreturn]] void Fail(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void IgnoreWarning(png_structp, png_const_charp) {}

std::vector<uint8_t> RgbRows(const pc::Frame& frame) {
  std::vector<uint8_t> rgb(frame.pixels.size() * 3);
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    rgb[3 * i] = static_cast<uint8_t>(frame.pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<uint8_t>(frame.pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<uint8_t>(frame.pixels[i]);
  }
  return rgb;
}

// libpng reports errors by longjmp, so this frame holds nothing that needs a destructor.
bool Encode(PngSink& sink, const uint8_t* rgb, std::optional<pc::PixelAspect> aspect) {
  png_structp png =
      png_create_write_struct_2(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning, &sink, Allocate, Free);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &sink, Append, Flush);
  png_set_IHDR(png, info, pc::kScreenWidth, pc::kScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pixels per unit across and down: a narrow pixel puts more of them across.
  if (aspect) png_set_pHYs(png, info, aspect->height, aspect->width, PNG_RESOLUTION_UNKNOWN);
  png_write_info(png, info);
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    png_write_row(png, rgb + static_cast<std::size_t>(y) * pc::kScreenWidth * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}
}  // namespace

std::optional<std::string> EncodePng(const pc::Frame& frame, std::optional<pc::PixelAspect> aspect) {
  const std::vector<uint8_t> rgb = RgbRows(frame);
  PngSink sink;
  if (Encode(sink, rgb.data(), aspect)) return std::move(sink.bytes);
  if (sink.out_of_memory) throw std::bad_alloc();
  return std::nullopt;
}

}  // namespace host
