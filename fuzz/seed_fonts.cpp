// Font files of the formats whose reader is chosen by the name's ending.
#include "gkit/font_scramble.h"
#include "seed_files.h"

namespace seeds {

namespace {
constexpr size_t kGenHeaderBytes = 13;
constexpr size_t kWidthTableBytes = 96;
constexpr size_t kSetHeaderBytes = 344;
constexpr size_t kSetWidthTableOffset = 249;
constexpr size_t kGlyphTablesOffset = 59;
constexpr size_t kGlyphTableBytes = 190;
constexpr size_t kKind20BitmapOffset = 1199;
constexpr uint8_t kFyRunMarker = 0x55;

// Diagonal strokes, different for each glyph.
void AppendGlyphs(Bytes& out, int glyphs, int bytes_per_glyph) {
  for (int g = 0; g < glyphs; ++g)
    for (int b = 0; b < bytes_per_glyph; ++b) out.push_back(static_cast<uint8_t>(0x80u >> ((b + g) % 8)));
}

struct FixedFont {
  int baseline, count, first, proportional, width, height, bytes_per_row;
};

// Slot fields 0 to 12 as the file stores them, then the width table and the glyphs.
Bytes GenFont(const FixedFont& f) {
  Bytes file(kGenHeaderBytes, 0);
  const int bytes_per_glyph = f.height * f.bytes_per_row;
  file[0] = static_cast<uint8_t>(f.baseline);
  file[1] = static_cast<uint8_t>(f.count);
  file[2] = static_cast<uint8_t>(f.first);
  file[3] = static_cast<uint8_t>(f.proportional);
  file[4] = static_cast<uint8_t>(f.width);
  file[5] = static_cast<uint8_t>(f.height);
  PutWord(file, 6, static_cast<uint16_t>(f.bytes_per_row));
  PutWord(file, 8, static_cast<uint16_t>(bytes_per_glyph));
  file[10] = static_cast<uint8_t>(f.width);
  file[11] = 1;
  file[12] = static_cast<uint8_t>(f.height);
  for (size_t i = 0; i < kWidthTableBytes; ++i) file.push_back(static_cast<uint8_t>(f.width - static_cast<int>(i % 3)));
  AppendGlyphs(file, f.count, bytes_per_glyph);
  return file;
}

Bytes SetHeader(uint8_t kind, const FixedFont& f) {
  Bytes file(kSetHeaderBytes, 0);
  file[0] = kind;
  file[15] = static_cast<uint8_t>(f.baseline + 1);
  file[16] = static_cast<uint8_t>(f.count);
  file[17] = static_cast<uint8_t>(f.first);
  file[18] = static_cast<uint8_t>(f.proportional);
  file[19] = static_cast<uint8_t>(f.width);
  file[20] = static_cast<uint8_t>(f.height);
  file[21] = static_cast<uint8_t>(f.bytes_per_row);
  file[22] = static_cast<uint8_t>(f.width);
  file[23] = 1;
  file[24] = static_cast<uint8_t>(f.height);
  return file;
}

Bytes SetFixedFont(const FixedFont& f) {
  Bytes file = SetHeader(0, f);
  for (int i = 0; i < f.count; ++i) file.at(kSetWidthTableOffset + f.first + i) = static_cast<uint8_t>(f.width - i % 2);
  AppendGlyphs(file, f.count, f.height * f.bytes_per_row);
  return file;
}

// Six tables of 95 words: glyph start (16-byte units), advance, x offset,
// bytes per row, rows, y offset; each glyph 16 bytes of the bitmap.
Bytes SetMetricsFont(int glyphs) {
  Bytes file = SetHeader(20, FixedFont{9, glyphs, 1, 1, 8, 12, 1});
  file.resize(kKind20BitmapOffset, 0);
  for (int g = 0; g < glyphs; ++g) {
    const uint16_t values[6] = {static_cast<uint16_t>(g), 8, static_cast<uint16_t>(g % 2), 1, 12,
                                static_cast<uint16_t>(g % 3)};
    for (size_t t = 0; t < 6; ++t)
      PutWord(file, kGlyphTablesOffset + t * kGlyphTableBytes + 2 * static_cast<size_t>(g), values[t]);
  }
  AppendGlyphs(file, glyphs, 16);
  return file;
}

void Scramble(Bytes& bytes, size_t from) {
  gkit::Unscramble(bytes.data() + from, bytes.size() - from);  // XOR: its own inverse
}

// FY coding: runs of equal bytes as (55h, count, value), and 55h itself as
// a run of one.
void AppendRuns(Bytes& out, const Bytes& bytes) {
  for (size_t i = 0; i < bytes.size();) {
    size_t run = 1;
    while (i + run < bytes.size() && run < 255 && bytes[i + run] == bytes[i]) ++run;
    if (run >= 4 || bytes[i] == kFyRunMarker) {
      out.insert(out.end(), {kFyRunMarker, static_cast<uint8_t>(run), bytes[i]});
    } else {
      out.insert(out.end(), run, bytes[i]);
    }
    i += run;
  }
}

// Header (bytes per file glyph, width, bands, characters, unused, width
// gap, unused) as eight literal bytes, glyphs of column bytes in bands of 8
// rows, the width table; all scrambled.
Bytes FyFont(int width, int bands, int characters) {
  const int glyph_bytes = width * bands;
  Bytes file{static_cast<uint8_t>(glyph_bytes & 0xFF), static_cast<uint8_t>(glyph_bytes >> 8), static_cast<uint8_t>(width),
             static_cast<uint8_t>(bands), static_cast<uint8_t>(characters), 0, 1, 0};
  Bytes body;
  for (int g = 0; g < characters; ++g) {
    for (int b = 0; b < glyph_bytes; ++b) body.push_back(b % width < g % width ? 0x00 : static_cast<uint8_t>(0x81u << (g % 7)));
  }
  for (size_t i = 0; i < kWidthTableBytes; ++i) body.push_back(static_cast<uint8_t>(width - static_cast<int>(i % 2)));
  AppendRuns(file, body);
  Scramble(file, 0);
  return file;
}

// GEN's header and widths as they stand, the bitmap scrambled at offset 109.
Bytes SmsFont(const FixedFont& f) {
  Bytes file = GenFont(f);
  Scramble(file, kGenHeaderBytes + kWidthTableBytes);
  return file;
}
}  // namespace

void WriteFontSeeds(const std::filesystem::path& out) {
  WriteSeed(out / "font_gen", "fixed_8x8", GenFont(FixedFont{6, 95, 32, 0, 8, 8, 1}));
  WriteSeed(out / "font_gen", "proportional_16x12", GenFont(FixedFont{9, 10, 48, 1, 16, 12, 2}));
  Bytes short_gen = GenFont(FixedFont{6, 20, 32, 0, 8, 8, 1});
  short_gen.resize(kGenHeaderBytes + kWidthTableBytes + 40);
  WriteSeed(out / "font_gen", "bitmap_cut_short", short_gen);
  WriteSeed(out / "font_set", "fixed_8x10", SetFixedFont(FixedFont{7, 64, 0, 0, 8, 10, 1}));
  WriteSeed(out / "font_set", "wide_24x16", SetFixedFont(FixedFont{12, 8, 16, 1, 24, 16, 3}));
  WriteSeed(out / "font_set", "per_glyph_metrics", SetMetricsFont(10));
  for (const char* format : {"font_fy", "font_fyi"}) {
    WriteSeed(out / format, "two_bands_8_wide", FyFont(8, 2, 20));
    WriteSeed(out / format, "one_band_12_wide", FyFont(12, 1, 10));
    Bytes header_run = FyFont(8, 1, 4);
    Scramble(header_run, 0);
    header_run.insert(header_run.begin() + 5, {kFyRunMarker, 3, 0});  // bytes 5 to 7 as one run
    header_run.erase(header_run.begin() + 8, header_run.begin() + 11);
    Scramble(header_run, 0);
    WriteSeed(out / format, "header_run", header_run);
  }
  WriteSeed(out / "font_sms", "fixed_8x8", SmsFont(FixedFont{6, 64, 0, 0, 8, 8, 1}));
  WriteSeed(out / "font_sms", "proportional_16x10", SmsFont(FixedFont{8, 12, 16, 1, 16, 10, 2}));
}

}  // namespace seeds
