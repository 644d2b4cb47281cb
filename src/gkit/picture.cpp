#include "gkit/picture.h"

#include <cstring>

#include "gkit/kit_file.h"
#include "gkit/kit_heap.h"
#include "gkit/kit_state.h"
#include "gkit/pcx_palette.h"
#include "gkit/pcx_source.h"
#include "gkit/picture_rows.h"
#include "gkit/planar_registers.h"

namespace gkit {

namespace {
constexpr uint32_t kHeaderBytes = 128;
// The marker byte stands directly before the palette, hence one byte further from the end.
constexpr uint32_t kMarkerFromEnd = kColourPaletteBytes + 1;
constexpr int kEgaPlanes = 4;
constexpr uint8_t kRunFlags = 0xC0;

struct PcxHeader {
  int bits_per_pixel;
  int xmin, ymin, xmax, ymax;
  const uint8_t* palette;
  int planes;
  int bytes_per_plane;
};

// Low byte first: 0x7F, 0x02 gives 0x027F, which is 639.
int Word(const uint8_t* at) { return at[0] | (at[1] << 8); }

PcxHeader ParseHeader(const uint8_t (&bytes)[kHeaderBytes]) {
  // The palette pointer refers into `bytes`, so the caller's buffer has to outlive the header.
  return PcxHeader{bytes[3],        Word(bytes + 4), Word(bytes + 6), Word(bytes + 8), Word(bytes + 10),
                   bytes + 16,      bytes[65],       Word(bytes + 66)};
}

// Bytes of each plane that make one screen row.
int RowBytes(const PcxHeader& header) {
  // A depth of 0 or above 8 ends in 0 row bytes, for which CopyPictureLine draws nothing.
  const int pixels_per_byte = header.bits_per_pixel == 0 ? 0 : 8 / header.bits_per_pixel;
  if (pixels_per_byte == 0) return 0;
  return (header.xmax - header.xmin + 1) / pixels_per_byte;
}

// Decodes one line into `line`. A run that does not fit continues on the next
// line; false when the data ended (byte-at-a-time source only).
class LineDecoder {
 public:
  explicit LineDecoder(CodedData& data) : data_(data) {}

  bool Fill(uint8_t* line, uint32_t size) {
    uint32_t i = 0;
    while (i < size) {
      if (pending_ > 0) {
        // A run of 10 with 4 bytes left in the line writes 4 and keeps 6 for the next Fill.
        const uint32_t n = pending_ < size - i ? pending_ : size - i;
        std::memset(line + i, value_, n);
        i += n;
        pending_ -= n;
        continue;
      }
      uint8_t code;
      if (!data_.Next(code)) return false;
      // Both top bits set mark a run: 0xC5 followed by 0x07 stands for five bytes of 7.
      if ((code & kRunFlags) == kRunFlags) {
        if (!data_.Next(value_)) return false;
        pending_ = code & static_cast<uint8_t>(~kRunFlags);
      } else {
        line[i++] = code;
      }
    }
    return true;
  }

 private:
  CodedData& data_;
  uint32_t pending_ = 0;
  uint8_t value_ = 0;
};

int16_t LoadMarkedPalette(const char* name) {
  KitFile file;
  if (const uint16_t error = file.Open(name)) return static_cast<int16_t>(error);
  uint32_t length = 0;
  DirectoryEntryLength(name, length);
  // The length test comes first so that the unsigned subtraction cannot wrap.
  if (length < kMarkerFromEnd || !file.Seek(length - kMarkerFromEnd)) return -4;
  uint8_t marker;
  if (file.Read(&marker, 1) != 1) return -5;
  // Another marker value is no error: the picture is shown without a 256-colour palette.
  if (marker == kColourPaletteMarker && !LoadColourPalette(file)) return -1;
  return 0;
}

void DrawRows(const PcxHeader& header, CodedData& data, uint8_t* line, uint32_t line_size) {
  const int16_t mode = Kit().KitMode;
  const int last_row = LastPictureRow(mode);
  const PictureLine picture_line{line, header.planes, header.bytes_per_plane, RowBytes(header)};
  LineDecoder decoder(data);
  // Page rows start at 0 whatever ymin is. In an unsupported mode last_row is -1 and nothing is
  // decoded.
  for (int file_row = header.ymin, page_row = 0; file_row <= header.ymax && page_row <= last_row;
       ++file_row, ++page_row) {
    const bool more = decoder.Fill(line, line_size);
    CopyPictureLine(mode, page_row, picture_line);
    if (!more) break;
  }
}
}  // namespace

int16_t ShowPicture(const char* name) {
  if (const int16_t result = LoadMarkedPalette(name)) return result;

  KitFile file;
  if (const uint16_t error = file.Open(name)) return static_cast<int16_t>(error);
  uint32_t length = 0;
  DirectoryEntryLength(name, length);
  uint8_t header_bytes[kHeaderBytes];
  if (file.Read(header_bytes, kHeaderBytes) != kHeaderBytes) return -1;
  const PcxHeader header = ParseHeader(header_bytes);

  const uint32_t line_size = static_cast<uint32_t>(header.planes) * static_cast<uint32_t>(header.bytes_per_plane);
  auto* line = static_cast<uint8_t*>(KitAllocate(line_size));
  if (line == nullptr && line_size > 0) return -2;
  CodedData data(file);
  if (!data.Start(length > kHeaderBytes ? length - kHeaderBytes : 0)) {
    KitFree(line);
    return -1;
  }
  if (header.planes == kEgaPlanes) LoadHeaderPalette(header.palette);
  DrawRows(header, data, line, line_size);
  KitFree(line);
  if (header.planes == kEgaPlanes) SetMapMask(kAllPlanes);
  return 0;
}

}  // namespace gkit
