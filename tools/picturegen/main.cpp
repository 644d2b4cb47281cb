// picturegen: writes the two pictures of the demonstrations.
//
//   picturegen <data dir> [<preview dir>]
//
// e.g. build/tools/picturegen/picturegen data /tmp (or the build target
// regenerate_pictures) writes data/mandel00.pcx and data/erthmn00.pcx; each
// file is read back and compared with the picture it was made from, and with
// a preview dir a PNG of each, as the 4:3 monitor shows it, goes there too.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "earth_moon_picture.h"
#include "mandelbrot_picture.h"
#include "pcx_reader.h"
#include "pcx_writer.h"
#include "png_writer.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Publish(const picturegen::Picture& picture, const fs::path& data_dir, const std::string& name,
             const fs::path* preview_dir) {
  const fs::path path = data_dir / (name + ".pcx");
  WriteFile(path, picturegen::EncodePcx(picture));
  const picturegen::Picture decoded = picturegen::DecodePcx(ReadFile(path));
  if (decoded.pixels != picture.pixels || decoded.palette != picture.palette) {
    throw std::runtime_error(path.string() + " does not read back as written");
  }
  std::cout << path.string() << ": " << fs::file_size(path) << " bytes\n";
  if (preview_dir) picturegen::WritePng(*preview_dir / (name + ".png"), decoded);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: picturegen <data dir> [<preview dir>]\n";
    return 2;
  }
  try {
    const fs::path data_dir = argv[1];
    const fs::path preview_dir = argc == 3 ? argv[2] : "";
    const fs::path* preview = argc == 3 ? &preview_dir : nullptr;
    Publish(picturegen::MakeMandelbrotPicture(), data_dir, "mandel00", preview);
    Publish(picturegen::MakeEarthMoonPicture(), data_dir, "erthmn00", preview);
  } catch (const std::exception& error) {
    std::cerr << "picturegen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
