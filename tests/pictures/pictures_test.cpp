// The two committed pictures, read with a decoder of this test's own.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kPlanes = 4;
constexpr int kBytesPerLine = 80;

std::vector<std::uint8_t> ReadData(const std::string& name) {
  // A file that cannot be opened gives an empty vector rather than an error, which is why the
  // tests check the size before they index into the header.
  std::ifstream in(std::string(FPDEMO_DATA_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian 16-bit number: the bytes 0x7F 0x02 give 127 + 512 = 639. The caller must
// make sure that at + 1 is inside the file.
int Word(const std::vector<std::uint8_t>& file, std::size_t at) { return file[at] | (file[at + 1] << 8); }

struct Decoded {
  std::vector<std::uint8_t> pixels;  // palette index per pixel
  // Set after the last line has been decoded, so it stays 0 when there is a fault.
  std::size_t bytes_used = 0;
  std::string fault;  // empty when every line decoded cleanly
  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * kWidth + x)]; }
};

// Each plane's line must come out of whole units: no run may reach past it.
Decoded Decode(const std::vector<std::uint8_t>& file) {
  Decoded out;
  // Pixels must start at 0 because each plane ORs its own bit into them.
  out.pixels.assign(kWidth * kHeight, 0);
  // The picture data follows the 128-byte header.
  std::size_t at = 128;
  for (int y = 0; y < kHeight; ++y) {
    for (int plane = 0; plane < kPlanes; ++plane) {
      int filled = 0;
      while (filled < kBytesPerLine) {
        if (at >= file.size()) {
          out.fault = "data ends in line " + std::to_string(y);
          return out;
        }
        int count = 1;
        std::uint8_t value = file[at++];
        // A byte with both top bits set is a run count in its low six bits, and the next byte is
        // the value: 0xC5 0xFF stands for five bytes of 0xFF. A plain value of 0xC0 or more
        // therefore has to be stored as a run of one.
        if (value >= 0xC0) {
          count = value & 0x3F;
          if (at >= file.size()) {
            out.fault = "run without value in line " + std::to_string(y);
            return out;
          }
          value = file[at++];
        }
        // Checked before anything is written, so a run that is too long cannot spill into the next
        // line's pixels.
        if (filled + count > kBytesPerLine) {
          out.fault = "run crosses the end of line " + std::to_string(y) + " plane " + std::to_string(plane);
          return out;
        }
        for (int n = 0; n < count; ++n, ++filled) {
          for (int bit = 0; bit < 8; ++bit) {
            // The top bit is the leftmost pixel. Each plane adds 1 << plane to the index, so a
            // pixel set in planes 0 and 2 ends as 5.
            if (value & (0x80 >> bit)) out.pixels[static_cast<std::size_t>(y * kWidth + filled * 8 + bit)] |= 1 << plane;
          }
        }
      }
    }
  }
  out.bytes_used = at;
  return out;
}

// The two palette conversions of the program, header colour -> EGA code.
int EgaCodeByDivision(const std::uint8_t* rgb) {
  int code = 0;
  for (int c = 0; c < 3; ++c) {
    // Gives 0 up to 84, 1 up to 169, 2 up to 254, and 3 for 255 alone.
    const int level = rgb[c] / 85;
    // The low bit of each level goes to bits 5 to 3 and the high bit to bits 2 to 0, red first. FF
    // FF 55 has the levels 3, 3, 1 and becomes 0x3E.
    code |= ((level & 1) << (5 - c)) | (((level >> 1) & 1) << (2 - c));
  }
  return code;
}

int EgaCodeByThresholds(const std::uint8_t* rgb) {
  int code = 0;
  for (int c = 0; c < 3; ++c) {
    // Splits the range into four equal quarters, so 0x50 is level 1 here but level 0 by division.
    // The values 0x00, 0x55, 0xAA and 0xFF give the same levels both ways.
    const int level = rgb[c] < 0x40 ? 0 : rgb[c] < 0x80 ? 1 : rgb[c] < 0xC0 ? 2 : 3;
    code |= ((level & 1) << (5 - c)) | (((level >> 1) & 1) << (2 - c));
  }
  return code;
}

// The header palette starts at byte 16 with three bytes per entry, so entry must be 0 to 15.
int EgaCode(const std::vector<std::uint8_t>& file, int entry) { return EgaCodeByThresholds(&file[16 + 3 * entry]); }

class EachPicture : public testing::TestWithParam<const char*> {
 protected:
  std::vector<std::uint8_t> file_ = ReadData(GetParam());
};

// The first eight letters serve as the test name because a dot is not allowed there.
INSTANTIATE_TEST_SUITE_P(Pictures, EachPicture, testing::Values("mandel00.pcx", "erthmn00.pcx"),
                         [](const auto& info) { return std::string(info.param).substr(0, 8); });

TEST_P(EachPicture, HeaderDescribesA640By350PictureIn4Planes) {
  ASSERT_GT(file_.size(), 128u);
  EXPECT_EQ(file_[0], 10);  // ZSoft
  EXPECT_EQ(file_[1], 5);   // version
  EXPECT_EQ(file_[2], 1);   // run-length coded
  EXPECT_EQ(file_[3], 1);   // bits per pixel per plane
  EXPECT_EQ(Word(file_, 4), 0);
  EXPECT_EQ(Word(file_, 6), 0);
  // The header holds the last column and row, not the size, hence 639 and 349.
  EXPECT_EQ(Word(file_, 8), kWidth - 1);
  EXPECT_EQ(Word(file_, 10), kHeight - 1);
  EXPECT_EQ(file_[65], kPlanes);
  EXPECT_EQ(Word(file_, 66), kBytesPerLine);
}

TEST_P(EachPicture, EveryLineDecodesToExactlyItsBytes) {
  ASSERT_GT(file_.size(), 128u);
  const Decoded decoded = Decode(file_);
  EXPECT_EQ(decoded.fault, "");
  EXPECT_EQ(decoded.bytes_used, file_.size()) << "bytes left after the last line";
}

TEST_P(EachPicture, TailIsNotTakenForA256ColourPalette) {
  ASSERT_GT(file_.size(), 769u);
  // In a PCX file a 12 at 769 bytes from the end announces a 256-colour palette. Run-length data
  // could hold that value there by chance, and a reader would then mistake the tail for colours.
  EXPECT_NE(file_[file_.size() - 769], 12);
}

TEST_P(EachPicture, BothPaletteConversionsAgree) {
  ASSERT_GT(file_.size(), 128u);
  for (int entry = 0; entry < 16; ++entry) {
    EXPECT_EQ(EgaCodeByDivision(&file_[16 + 3 * entry]), EgaCodeByThresholds(&file_[16 + 3 * entry]))
        << "entry " << entry;
  }
}

TEST_P(EachPicture, BlackAndWhiteKeepTheirNumbers) {
  ASSERT_GT(file_.size(), 128u);
  EXPECT_EQ(EgaCode(file_, 0), 0x00);
  EXPECT_EQ(EgaCode(file_, 15), 0x3F);
}

TEST(MandelbrotPicture, ExplanationTextColourStandsOutOnBlack) {
  const std::vector<std::uint8_t> file = ReadData("mandel00.pcx");
  ASSERT_GT(file.size(), 128u);
  const std::uint8_t* text = &file[16 + 3 * 7];
  // The sum must reach 340 of 765: a grey of AA AA AA has 510 and passes, while 55 55 55 has 255
  // and fails.
  EXPECT_GE(text[0] + text[1] + text[2], 0x55 * 4);
}

// What the animation draws over the picture: black fills (0), face erasing
// in dark grey (8), light red outlines (12), yellow and white lines (14, 15),
// the blue prompt (1).
TEST(EarthMoonPicture, AnimationColoursKeepTheirMeaning) {
  const std::vector<std::uint8_t> file = ReadData("erthmn00.pcx");
  ASSERT_GT(file.size(), 128u);
  // 0x38 is level 1 in all three colours; 0x3C below raises red to level 3.
  EXPECT_EQ(EgaCode(file, 8), 0x38);
  EXPECT_EQ(EgaCode(file, 12), 0x3C);
  EXPECT_EQ(EgaCode(file, 14), 0x3E);
  const std::uint8_t* prompt = &file[16 + 3 * 1];
  EXPECT_GT(prompt[2], prompt[0]);
  EXPECT_GT(prompt[2], prompt[1]);
}

struct Area {
  int x1, y1, x2, y2;
};

double ShareOfColour(const Decoded& picture, const Area& area, int colour) {
  int hits = 0;
  for (int y = area.y1; y <= area.y2; ++y) {
    for (int x = area.x1; x <= area.x2; ++x) hits += picture.At(x, y) == colour;
  }
  // Both corners belong to the area, hence the + 1 in each direction.
  return static_cast<double>(hits) / ((area.x2 - area.x1 + 1) * (area.y2 - area.y1 + 1));
}

TEST(EarthMoonPicture, TextBandsAreBlackAndTheFrameIsWhite) {
  const Decoded picture = Decode(ReadData("erthmn00.pcx"));
  ASSERT_EQ(picture.fault, "");
  EXPECT_EQ(ShareOfColour(picture, {0, 0, 639, 19}, 0), 1.0);
  EXPECT_EQ(ShareOfColour(picture, {0, 330, 639, 349}, 0), 1.0);
  // The four edges are one pixel thick and lie just inside the text bands, which end at row 19 and
  // begin again at row 330.
  for (const Area& edge : {Area{0, 20, 639, 20}, Area{0, 329, 639, 329}, Area{0, 20, 0, 329}, Area{639, 20, 639, 329}}) {
    EXPECT_EQ(ShareOfColour(picture, edge, 15), 1.0);
  }
}

// The white marker and the model's yellow or white outlines need a dark sky
// beneath them: the marker's path and the boxes of the far model frames.
TEST(EarthMoonPicture, MarkerPathAndModelBoxesLieOnDarkSky) {
  const Decoded picture = Decode(ReadData("erthmn00.pcx"));
  ASSERT_EQ(picture.fault, "");
  const Area areas[] = {
      {143, 79, 257, 100},                                                  // the marker's path
      {201, 84, 212, 90},  {219, 82, 230, 87},  {235, 76, 247, 82},  {257, 79, 268, 84}, {282, 80, 299, 87},
      {306, 86, 326, 94},  {331, 93, 355, 103}, {375, 107, 424, 124}, {453, 124, 552, 155},
  };
  for (const Area& area : areas) {
    EXPECT_GE(ShareOfColour(picture, area, 0), 0.85) << area.x1 << "," << area.y1;
  }
}

}  // namespace
