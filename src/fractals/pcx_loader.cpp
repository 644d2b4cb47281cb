/*
 * Decodes a run-length coded picture from disk into the four EGA planes and leaves the header's
 * six floats in the shared JuliaView. LoadPcxPicture checks the first byte while the text screen
 * is still up, then switches mode, reads the rest of the header and sets the palette.
 * DecodePicture makes a fresh LineCursor for each row, and DecodeRow feeds it bytes until all four
 * planes of that row are full or the file ends. The graphics controller is in OR mode only while
 * the rows are written.
 */
#include "fractals/pcx_loader.h"

#include <cstdio>

#include "fractals/display_helpers.h"
#include "fractals/julia_steps.h"
#include "platform/pc/adapter.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/console.h"
#include "platform/runtime/regular_file.h"

namespace fractals {

namespace {
constexpr int kManufacturer = 10;
constexpr size_t kHeaderSize = 128;
constexpr int kPaletteOffset = 16;
constexpr int kFloatsOffset = 70;
constexpr int kScreenRows = 350;
constexpr int kBytesPerRow = 80;
constexpr int kPlanes = 4;
constexpr uint8_t kRunMarker = 0xC0;
constexpr uint8_t kLogicalOr = 0x10;

class PcxFile {
 public:
  // The stream may be null, so callers test Open before Byte or Read.
  explicit PcxFile(const char* name) : file_(runtime::OpenRegularStream(name)) {}
  ~PcxFile() {
    if (file_) std::fclose(file_);
  }
  // A copy would close the same stream a second time.
  PcxFile(const PcxFile&) = delete;
  PcxFile& operator=(const PcxFile&) = delete;

  bool Open() const { return file_ != nullptr; }
  // The next byte, or -1 at the end of the file.
  int Byte() { return std::fgetc(file_); }
  size_t Read(uint8_t* out, size_t count) { return std::fread(out, 1, count, file_); }

 private:
  std::FILE* file_;
};

uint16_t Word(const uint8_t* header, int offset) {
  // The low byte comes first: 0x5E, 0x01 gives 350.
  return static_cast<uint16_t>(header[offset] | (header[offset + 1] << 8));
}

fpu::Float32 Float(const uint8_t* header, int offset) {
  // The four bytes become the raw bits of the float, low byte first. The top byte is widened
  // before its shift because a set high bit would overflow int.
  return fpu::Float32{static_cast<uint32_t>(header[offset] | (header[offset + 1] << 8) | (header[offset + 2] << 16) |
                                            (static_cast<uint32_t>(header[offset + 3]) << 24))};
}

void GraphicsController(uint8_t index, uint8_t value) {
  PortWriteByte(pc::kGraphicsIndexPort, index);
  PortWriteByte(pc::kGraphicsDataPort, value);
}

// Red, green and blue levels 0-3 as the EGA's rgbRGB bits.
uint8_t EgaColour(uint8_t red, uint8_t green, uint8_t blue) {
  // Division by 85 maps 0-255 to levels 0-3. The high bit of a level goes to the strong colour
  // bit, the low bit to the weak one: (170, 85, 0) gives levels 2, 1, 0 and so 4 + 16 = 20.
  const int r = red / 85, g = green / 85, b = blue / 85;
  return static_cast<uint8_t>(((r & 1) << 5) | ((r & 2) << 1) | ((g & 1) << 4) | (g & 2) | ((b & 1) << 3) |
                              ((b & 2) >> 1));
}

void LoadPalette(const uint8_t* header) {
  for (int j = 0; j < 16; ++j) {
    const uint8_t* rgb = header + kPaletteOffset + 3 * j;
    SetPaletteRegister(static_cast<uint8_t>(j), EgaColour(rgb[0], rgb[1], rgb[2]));
  }
}

void LoadHeaderFloats(const uint8_t* header) {
  // Each maximum is stored before its minimum; the six floats fill header bytes 70 to 93.
  JuliaView.x_max = Float(header, kFloatsOffset);
  JuliaView.x_min = Float(header, kFloatsOffset + 4);
  JuliaView.y_max = Float(header, kFloatsOffset + 8);
  JuliaView.y_min = Float(header, kFloatsOffset + 12);
  JuliaView.c_real = Float(header, kFloatsOffset + 16);
  JuliaView.c_imaginary = Float(header, kFloatsOffset + 20);
}

// Where the next decoded byte goes: a byte column of a plane of a row.
class LineCursor {
 public:
  LineCursor(int row, int first_column, int last_column)
      : row_(row), first_(first_column), last_(last_column), column_(first_column) {}

  bool RowDone() const { return plane_ >= kPlanes; }
  void Put(uint8_t value) {
    // Bytes right of the screen are dropped, but the column still advances, so the planes that
    // follow stay in step.
    if (column_ < kBytesPerRow)
      WritePlaneByte(static_cast<uint16_t>(row_ * kBytesPerRow + column_), static_cast<uint8_t>(plane_), value);
    // The last column is inclusive; passing it starts the same row again in the next plane.
    if (++column_ > last_) {
      column_ = first_;
      ++plane_;
    }
  }

 private:
  int row_, first_, last_, column_;
  int plane_ = 0;
};

// Decodes one row; false at the end of the file.
bool DecodeRow(PcxFile& file, LineCursor& line) {
  while (!line.RowDone()) {
    const int b = file.Byte();
    if (b < 0) return false;
    // Only a byte with both top bits set is a run count: 0xC5, 0xFF puts 0xFF five times. Smaller
    // bytes stand for themselves.
    if ((b & kRunMarker) != kRunMarker) {
      line.Put(static_cast<uint8_t>(b));
      continue;
    }
    const int value = file.Byte();
    if (value < 0) return false;
    // A run ends with its row; what is left of its count is not carried into the next one.
    for (int count = b & 0x3F; count > 0 && !line.RowDone(); --count) line.Put(static_cast<uint8_t>(value));
  }
  return true;
}

void DecodePicture(PcxFile& file, const uint8_t* header) {
  const int x_min = Word(header, 4), y_min = Word(header, 6), x_max = Word(header, 8), y_max = Word(header, 10);
  if (x_max < x_min) return;
  for (int row = y_min; row <= y_max && row < kScreenRows; ++row) {
    // Pixel columns become byte columns, eight pixels to a byte: 0 to 639 gives 0 to 79.
    LineCursor line(row, x_min / 8, x_max / 8);
    if (!DecodeRow(file, line)) return;
  }
}
}  // namespace

uint16_t LoadPcxPicture(const char* name) {
  PcxFile file(name);
  if (!file.Open()) {
    runtime::PrintStandardOutput("\nCan't find %s.\n", name);
    return 0;
  }
  uint8_t header[kHeaderSize] = {};
  if (file.Read(header, 1) != 1 || header[0] != kManufacturer) {
    runtime::PrintStandardOutput("\n%s is not a valid ZSoft file.\n", name);
    return 0;
  }
  SetVideoMode(pc::kEgaHighMode);
  ClearTextScreen(0);
  if (file.Read(header + 1, kHeaderSize - 1) != kHeaderSize - 1) return 0;
  LoadPalette(header);
  LoadHeaderFloats(header);
  GraphicsController(pc::kBitMask, 0xFF);
  GraphicsController(pc::kDataRotate, kLogicalOr);
  DecodePicture(file, header);
  // The register keeps its value after the return, so plain replacement is put back for later
  // drawing.
  GraphicsController(pc::kDataRotate, 0);
  GraphicsController(pc::kBitMask, 0xFF);
  return Word(header, 8);
}

}  // namespace fractals
