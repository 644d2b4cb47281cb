// fontgen: writes the BIOS font tables of the virtual PC.
//
//   fontgen <console font dir> <output .cpp>
//
// e.g. build/tools/fontgen/fontgen /usr/share/consolefonts src/platform/pc/bios_fonts.cpp
// (or the build target regenerate_fonts). Each height comes from
// Uni2-VGA<h>.psf.gz, with FullGreek-VGA<h>.psf.gz of the same package for
// the glyphs that Uni2 only stands in for (double box lines, triangles, the
// symbols its 16-row font lacks); what neither has right is drawn by hand
// (hand_glyphs.cpp).

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "cp437_font.h"
#include "font_source_writer.h"
#include "psf_font.h"

namespace {

fontgen::FontTable MakeTable(const std::filesystem::path& font_dir, int height) {
  const std::string suffix = "-VGA" + std::to_string(height) + ".psf.gz";
  std::vector<fontgen::NamedFont> sources;
  for (const char* family : {"Uni2", "FullGreek"}) {
    const std::string file = family + suffix;
    sources.push_back({file, fontgen::LoadPsfFont(font_dir / file)});
  }
  const std::string usual = sources.front().name;
  return {"kFont8x" + std::to_string(height), fontgen::BuildCp437Font(height, sources), usual};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: fontgen <console font dir> <output .cpp>\n";
    return 2;
  }
  try {
    std::vector<fontgen::FontTable> tables;
    for (int height : {8, 14, 16}) tables.push_back(MakeTable(argv[1], height));
    std::ofstream out(argv[2], std::ios::binary);
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    fontgen::WriteFontSource(out, tables);
    out.close();
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "fontgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
