// 16-colour PCX pictures for the Julia set's loader, and pictures of every
// row layout for the kit's ShowPicture, whose target takes the kit mode from
// header byte 64.
#include <cstring>

#include "seed_files.h"

namespace seeds {

namespace {
constexpr size_t kHeaderBytes = 128;
constexpr size_t kKitModeByte = 64;
constexpr uint8_t kRunFlags = 0xC0;
constexpr uint8_t kLongestRun = 63;

struct Picture {
  int bits_per_pixel = 1;
  int xmin = 0, ymin = 0, xmax = 639, ymax = 349;
  int planes = 4;
  int bytes_per_plane = 80;
  uint8_t kit_mode_choice = 0;
};

Bytes Header(const Picture& p) {
  Bytes header(kHeaderBytes, 0);
  header[0] = 10;
  header[1] = 5;
  header[2] = 1;
  header[3] = static_cast<uint8_t>(p.bits_per_pixel);
  PutWord(header, 4, static_cast<uint16_t>(p.xmin));
  PutWord(header, 6, static_cast<uint16_t>(p.ymin));
  PutWord(header, 8, static_cast<uint16_t>(p.xmax));
  PutWord(header, 10, static_cast<uint16_t>(p.ymax));
  for (int j = 0; j < 16; ++j) {  // a spread of levels, 0 to 255
    header[16 + 3 * j] = static_cast<uint8_t>(j * 17);
    header[17 + 3 * j] = static_cast<uint8_t>((15 - j) * 17);
    header[18 + 3 * j] = static_cast<uint8_t>((j * 85) & 0xFF);
  }
  header[kKitModeByte] = p.kit_mode_choice;
  header[65] = static_cast<uint8_t>(p.planes);
  PutWord(header, 66, static_cast<uint16_t>(p.bytes_per_plane));
  header[68] = 1;
  const float view[6] = {1.8f, -1.8f, 1.2f, -1.2f, 0.108924f, -0.670487f};
  std::memcpy(header.data() + 70, view, sizeof(view));
  return header;
}

// Run-length coding: runs of up to 63, and a run of one for a literal that
// would read as a run.
void Encode(Bytes& out, const Bytes& line) {
  for (size_t i = 0; i < line.size();) {
    size_t run = 1;
    while (i + run < line.size() && run < kLongestRun && line[i + run] == line[i]) ++run;
    if (run > 1 || (line[i] & kRunFlags) == kRunFlags) out.push_back(static_cast<uint8_t>(kRunFlags | run));
    out.push_back(line[i]);
    i += run;
  }
}

// Bands of colour for each plane of each row; every 32nd row has a literal
// byte in every 8.
Bytes Line(const Picture& p, int row) {
  Bytes line;
  for (int plane = 0; plane < p.planes; ++plane) {
    for (int i = 0; i < p.bytes_per_plane; ++i) {
      const bool literal = row % 32 == 0 && i % 8 == 0;
      line.push_back(static_cast<uint8_t>(literal ? row * 7 + i * 13 + plane : ((row / 8 + plane) % 2 ? 0xFF : 0x00)));
    }
  }
  return line;
}

Bytes Coded(const Picture& p) {
  Bytes file = Header(p);
  for (int row = p.ymin; row <= p.ymax; ++row) Encode(file, Line(p, row));
  return file;
}

// The marker byte 12 and 256 colours, as a picture of that many colours ends.
Bytes WithColourPalette(Bytes file) {
  file.push_back(12);
  for (int c = 0; c < 256; ++c) file.insert(file.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c), 128});
  return file;
}

void WriteJuliaSeeds(const std::filesystem::path& folder) {
  WriteSeed(folder, "full_screen", Coded(Picture{}));
  WriteSeed(folder, "window", Coded(Picture{.xmin = 80, .ymin = 20, .xmax = 239, .ymax = 59, .bytes_per_plane = 20}));
  WriteSeed(folder, "below_the_screen", Coded(Picture{.ymin = 340, .ymax = 400, .bytes_per_plane = 80}));
  Bytes runs_past_rows = Header(Picture{.xmax = 63, .ymax = 3, .bytes_per_plane = 8});
  for (int i = 0; i < 4; ++i) runs_past_rows.insert(runs_past_rows.end(), {0xFF, 0x5A, 0xC3, 0xA5});
  WriteSeed(folder, "runs_past_rows", runs_past_rows);
  WriteSeed(folder, "header_only", Header(Picture{}));
  Bytes not_zsoft = Coded(Picture{.xmax = 63, .ymax = 1, .bytes_per_plane = 8});
  not_zsoft[0] = 'P';
  WriteSeed(folder, "not_zsoft", not_zsoft);
}

void WriteKitSeeds(const std::filesystem::path& folder) {
  // Mode choices: 0 mode 16, 1 mode 14, 2 mode 18, 3 mode 13, 4 mode 17,
  // 5 mode 4, 6 mode 19, 7 mode 20, 8 mode 15 (no row layout).
  WriteSeed(folder, "ega_full", Coded(Picture{}));
  WriteSeed(folder, "ega_taller_than_page", Coded(Picture{.ymax = 479}));
  WriteSeed(folder, "narrow_mode18", Coded(Picture{.xmax = 63, .ymax = 19, .bytes_per_plane = 8, .kit_mode_choice = 2}));
  WriteSeed(folder, "planar_mode13", Coded(Picture{.xmax = 319, .ymax = 9, .bytes_per_plane = 40, .kit_mode_choice = 3}));
  WriteSeed(folder, "mono_mode17",
            Coded(Picture{.ymax = 19, .planes = 1, .bytes_per_plane = 80, .kit_mode_choice = 4}));
  WriteSeed(folder, "cga_mode4",
            Coded(Picture{.bits_per_pixel = 2, .xmax = 319, .ymax = 19, .planes = 1, .kit_mode_choice = 5}));
  WriteSeed(folder, "colours_mode19",
            WithColourPalette(Coded(Picture{.bits_per_pixel = 8, .xmax = 319, .ymax = 19, .planes = 1,
                                            .bytes_per_plane = 320, .kit_mode_choice = 6})));
  WriteSeed(folder, "hercules_mode20",
            Coded(Picture{.xmax = 719, .ymax = 11, .planes = 1, .bytes_per_plane = 90, .kit_mode_choice = 7}));
  WriteSeed(folder, "no_layout_mode15", Coded(Picture{.xmax = 63, .ymax = 3, .bytes_per_plane = 8, .kit_mode_choice = 8}));
  Bytes across_lines = Header(Picture{.xmax = 63, .ymax = 5, .bytes_per_plane = 8, .kit_mode_choice = 1});
  for (int i = 0; i < 12; ++i) across_lines.insert(across_lines.end(), {0xFF, static_cast<uint8_t>(i * 21)});
  WriteSeed(folder, "runs_across_lines", across_lines);
}
}  // namespace

void WritePictureSeeds(const std::filesystem::path& out) {
  WriteJuliaSeeds(out / "julia_picture");
  WriteKitSeeds(out / "kit_picture");
}

}  // namespace seeds
