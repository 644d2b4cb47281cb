/*
 * Unpacks a PSF1 console font into one row vector per glyph and a map from code point to glyph.
 * The whole file is decompressed into memory first; its 4-byte header then gives the glyph count
 * and height, which fix where the bitmaps end and the Unicode table starts. Each size is checked
 * before the bytes it covers are read, and a failure throws with the file's path in the message.
 */
#include "psf_font.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace fontgen {
namespace {

constexpr std::uint8_t kMagic0 = 0x36;
constexpr std::uint8_t kMagic1 = 0x04;
constexpr std::uint8_t kMode512 = 0x01;
constexpr std::uint8_t kModeHasTable = 0x02;
constexpr std::uint16_t kSequenceStart = 0xFFFE;
constexpr std::uint16_t kGlyphEnd = 0xFFFF;
constexpr std::size_t kMaxFileBytes = 1 << 20;

std::vector<std::uint8_t> ReadGzipFile(const std::filesystem::path& path) {
  std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  // One byte beyond the limit, so that exactly 1048576 decompressed bytes still pass while
  // anything longer fills the extra byte and is refused instead of being cut off unnoticed.
  std::vector<std::uint8_t> bytes(kMaxFileBytes + 1);
  const int got = gzread(file.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
  if (got < 0) throw std::runtime_error("cannot read " + path.string());
  if (static_cast<std::size_t>(got) > kMaxFileBytes) {
    throw std::runtime_error(path.string() + " is too large for a console font");
  }
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

// Each glyph's list: code points, then optional sequences (each opened by
// FFFEh), ended by FFFFh. Only the first single code point is kept.
void ReadUnicodeTable(const std::vector<std::uint8_t>& bytes, std::size_t offset,
                      PsfFont& font, const std::string& name) {
  const int glyph_count = static_cast<int>(font.glyphs.size());
  for (int glyph = 0; glyph < glyph_count; ++glyph) {
    bool first = true;
    bool in_sequence = false;
    for (;;) {
      if (offset + 2 > bytes.size()) throw std::runtime_error(name + ": Unicode table is cut short");
      // Entries are little-endian: the bytes FEh FFh give FFFEh, the sequence mark.
      const auto value = static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
      offset += 2;
      if (value == kGlyphEnd) break;
      if (value == kSequenceStart) {
        // Stays set until the glyph's list ends, so code points inside a sequence are never taken
        // for a single one.
        in_sequence = true;
      } else if (!in_sequence && first) {
        // When two glyphs start with the same code point, try_emplace keeps the lower-numbered
        // glyph.
        font.primary_glyph.try_emplace(value, glyph);
        first = false;
      }
    }
  }
}

}  // namespace

PsfFont LoadPsfFont(const std::filesystem::path& path) {
  const std::string name = path.string();
  const std::vector<std::uint8_t> bytes = ReadGzipFile(path);
  if (bytes.size() < 4 || bytes[0] != kMagic0 || bytes[1] != kMagic1) {
    throw std::runtime_error(name + " is not a PSF1 font");
  }
  const std::uint8_t mode = bytes[2];
  if ((mode & kModeHasTable) == 0) throw std::runtime_error(name + " has no Unicode table");
  PsfFont font;
  font.height = bytes[3];
  if (font.height == 0) throw std::runtime_error(name + " has glyphs of height 0");
  const std::size_t glyph_count = (mode & kMode512) ? 512 : 256;
  const std::size_t glyph_bytes = glyph_count * static_cast<std::size_t>(font.height);
  // With 256 glyphs of 14 rows the bitmaps take 3584 bytes, so the Unicode table starts at offset
  // 3588.
  if (bytes.size() < 4 + glyph_bytes) throw std::runtime_error(name + ": glyph data is cut short");
  font.glyphs.reserve(glyph_count);
  for (std::size_t glyph = 0; glyph < glyph_count; ++glyph) {
    const auto* rows = bytes.data() + 4 + glyph * static_cast<std::size_t>(font.height);
    font.glyphs.emplace_back(rows, rows + font.height);
  }
  ReadUnicodeTable(bytes, 4 + glyph_bytes, font, name);
  return font;
}

}  // namespace fontgen
