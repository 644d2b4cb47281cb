/*
 * Encodes PCX pictures with chosen headers and rows, shows them through gkit::ShowPicture and
 * compares the simulated adapter's planes, palette and DAC registers with what went in. The
 * fixture gives a test its own directory and turns a PcxPicture into a file and a result code.
 * Some tests lower heap_limit to force the paths taken when a block of memory can't be had, which
 * has to happen before Show. Two parameterised suites follow: where rows land in other video
 * modes, and how colour levels become EGA palette codes.
 */
#include "gkit/picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gkit/kit_file.h"
#include "gkit/pages.h"
#include "gkit/pcx_palette.h"
#include "gkit/raster.h"
#include "gkit/video_memory.h"
#include "kit_fixture.h"
#include "pcx_writer.h"

namespace {

using gkit_test::Adapter;
using gkit_test::PcxPicture;

// Steps of 13 make neighbouring bytes in a line differ, so a shifted byte shows up as a wrong
// value. The sum wraps at 256: row 1, index 20, plane 0 gives 267, stored as 11.
uint8_t PatternByte(int row, int index, int plane) { return static_cast<uint8_t>(row * 7 + index * 13 + plane * 61); }

// Rows of `planes` x `bytes_per_plane` bytes from PatternByte.
PcxPicture PatternPicture(int rows, int planes = 4, int bytes_per_plane = 80) {
  PcxPicture p;
  p.planes = planes;
  p.bytes_per_plane = bytes_per_plane;
  p.ymax = rows - 1;
  for (int r = 0; r < rows; ++r) {
    std::vector<uint8_t> line;
    for (int plane = 0; plane < planes; ++plane)
      for (int i = 0; i < bytes_per_plane; ++i) line.push_back(PatternByte(r, i, plane));
    gkit_test::EncodeLine(p.data, line);
  }
  return p;
}

class ShowPictureTest : public gkit_test::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The test name keeps tests that run side by side out of each other's files. A parameterised
    // name holds a slash, as in CopiesEachRowToItsPlace/0, so more than one level may have to be
    // created.
    dir_ = std::filesystem::temp_directory_path() /
           ("gkit_picture_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  int16_t Show(const PcxPicture& picture) {
    path_ = gkit_test::WriteFile(dir_ / "picture.pcx", gkit_test::PcxBytes(picture));
    return gkit::ShowPicture(path_.c_str());
  }

  // Offsets count bytes within one plane, eight pixels to a byte: row r, byte i of page 0 is at r
  // * 80 + i, and page 1 begins at 0x8000.
  static uint8_t PlaneByte(int plane, uint32_t offset) { return Adapter().PlaneData(plane)[offset]; }

  std::filesystem::path dir_, path_;
};

TEST_F(ShowPictureTest, FullPictureFillsPageRows0To349WithItsPalette) {
  PcxPicture picture = PatternPicture(350);
  // Entry c takes bytes 3c to 3c + 2, so its levels are 15c, 15c + 5 and 15c + 10, the values the
  // loop below expects.
  for (int i = 0; i < 48; ++i) picture.palette[i] = static_cast<uint8_t>(i * 5);
  ASSERT_EQ(Show(picture), 0);
  for (int r = 0; r < 350; ++r)
    for (int i = 0; i < 80; ++i)
      for (int p = 0; p < 4; ++p) ASSERT_EQ(PlaneByte(p, r * 80 + i), PatternByte(r, i, p)) << r << " " << i;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(Adapter().palette[i], gkit::EgaPaletteCode(i * 15, i * 15 + 5, i * 15 + 10));
  }
  EXPECT_EQ(Adapter().border, 0);
  EXPECT_EQ(Adapter().SequencerRegisterValue(pc::kMapMask), 0x0F);
  EXPECT_EQ(gkit_test::CountColour(0, 1), 640 * 350);
}

TEST_F(ShowPictureTest, DrawsOnTheSelectedPage) {
  gkit::SelectDrawPage(1, 0);
  ASSERT_EQ(Show(PatternPicture(350)), 0);
  EXPECT_EQ(PlaneByte(2, 0x8000 + 349 * 80 + 79), PatternByte(349, 79, 2));
  EXPECT_EQ(gkit_test::CountColour(0, 0), 640 * 350);
}

TEST_F(ShowPictureTest, TallPictureIsCutAfterRow349) {
  PcxPicture picture = PatternPicture(480);
  picture.ymax = 479;
  ASSERT_EQ(Show(picture), 0);
  EXPECT_EQ(PlaneByte(1, 349 * 80 + 5), PatternByte(349, 5, 1));
  // 480 rows of 80 bytes are 38400 bytes and would run past 0x8000 into page 1, so the check goes
  // on to the end of the plane.
  for (int p = 0; p < 4; ++p)
    for (uint32_t offset = 350 * 80; offset < 0x10000; ++offset) ASSERT_EQ(PlaneByte(p, offset), 0) << offset;
}

TEST_F(ShowPictureTest, NarrowPictureGoesToTheLeftEdge) {
  // A background other than 0 shows what the picture left alone: x = 320 is the first pixel right
  // of its 40 bytes, y = 100 the first row below it.
  gkit::ClearPage(5);
  PcxPicture picture = PatternPicture(100, 4, 40);
  picture.xmax = 319;
  ASSERT_EQ(Show(picture), 0);
  EXPECT_EQ(PlaneByte(3, 99 * 80 + 39), PatternByte(99, 39, 3));
  EXPECT_EQ(gkit_test::Pixel(320, 50), 5);
  EXPECT_EQ(gkit_test::Pixel(100, 100), 5);
}

TEST_F(ShowPictureTest, ColourPaletteLoadsAllRegistersWhateverThePlanes) {
  PcxPicture picture = PatternPicture(2, 1, 80);
  picture.colour_palette = true;
  // The DAC keeps six bits of a level, hence the division by 4 below: register 1 gets the levels
  // 252, 251 and 250, which become 63, 62 and 62.
  for (int i = 0; i < 768; ++i) picture.colour_levels[i] = static_cast<uint8_t>(255 - i % 256);
  const uint8_t palette_before = Adapter().palette[6];
  ASSERT_EQ(Show(picture), 0);
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(Adapter().dac[c].red, (255 - (3 * c) % 256) / 4) << c;
    EXPECT_EQ(Adapter().dac[c].blue, (255 - (3 * c + 2) % 256) / 4) << c;
  }
  EXPECT_EQ(Adapter().palette[6], palette_before);  // one plane: the header palette is not used
}

TEST_F(ShowPictureTest, ColourPaletteRegisterByRegisterWithoutMemory) {
  PcxPicture picture = PatternPicture(2, 1, 80);
  picture.colour_palette = true;
  for (int i = 0; i < 768; ++i) picture.colour_levels[i] = static_cast<uint8_t>(i % 200);
  // 700 bytes cover the 80-byte line but not a block of 768 levels. The last green level is byte
  // 766: 766 % 200 = 166, and 166 / 4 = 41.
  pc::TheMachine().settings.heap_limit = 700;
  ASSERT_EQ(Show(picture), 0);
  EXPECT_EQ(Adapter().dac[255].green, (766 % 200) / 4);
  EXPECT_EQ(PlaneByte(0, 80 + 3), PatternByte(1, 3, 0));
}

TEST_F(ShowPictureTest, RunAndLiteralBytes) {
  for (int p = 0; p < 4; ++p) std::fill_n(Adapter().MutablePlaneData(p), 0x10000, 0xFF);
  PcxPicture picture;
  picture.planes = 1;
  picture.bytes_per_plane = 8;
  picture.xmax = 63;
  picture.ymax = 0;
  // C5 00 is five zeros, 3F stands for itself, C0 99 is a run of length 0 that yields nothing but
  // still uses up its value byte, and C2 AA is two AAs: eight bytes, exactly one line.
  picture.data = {0xC5, 0x00, 0x3F, 0xC0, 0x99, 0xC2, 0xAA};
  ASSERT_EQ(Show(picture), 0);
  const uint8_t expected[9] = {0, 0, 0, 0, 0, 0x3F, 0xAA, 0xAA, 0xFF};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(PlaneByte(0, i), expected[i]) << i;
  EXPECT_EQ(PlaneByte(1, 0), 0xFF);  // only the file's one plane is written
}

TEST_F(ShowPictureTest, RunContinuesOnTheNextLine) {
  PcxPicture picture;
  picture.planes = 1;
  picture.bytes_per_plane = 4;
  picture.xmax = 31;
  picture.ymax = 1;
  // Six 0x77 bytes meet a line of four, so the two left over must open row 1 ahead of the
  // literals. Row 1 is at byte 80 on the page, however short the file's lines are.
  picture.data = {0xC6, 0x77, 0x11, 0x22};
  ASSERT_EQ(Show(picture), 0);
  const uint8_t row0[4] = {0x77, 0x77, 0x77, 0x77}, row1[4] = {0x77, 0x77, 0x11, 0x22};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PlaneByte(0, i), row0[i]);
    EXPECT_EQ(PlaneByte(0, 80 + i), row1[i]);
  }
}

TEST_F(ShowPictureTest, MissingFileReturnsADosCodeAndDrawsNothing) {
  EXPECT_GT(gkit::ShowPicture((dir_ / "none.pcx").c_str()), 0);
  EXPECT_GT(gkit::ShowPicture(dir_.c_str()), 0);  // a directory is no file
  EXPECT_EQ(gkit_test::CountColour(0), 640 * 350);
}

TEST_F(ShowPictureTest, FifoIsAccessDeniedWithoutWaitingForAWriter) {
  const std::filesystem::path fifo = dir_ / "fifo.pcx";
  // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing does
  // here, so waiting would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(gkit::ShowPicture(fifo.c_str()), gkit::kDosAccessDenied);
  EXPECT_EQ(gkit_test::CountColour(0), 640 * 350);
}

TEST_F(ShowPictureTest, FileTooShortForThePaletteMarker) {
  // A marker and 768 levels need 769 bytes, one more than this file has. PcxBytes can't make such
  // a file, since it appends a full tail either way.
  path_ = gkit_test::WriteFile(dir_ / "short.pcx", std::string(768, '\0'));
  EXPECT_EQ(gkit::ShowPicture(path_.c_str()), -4);
}

TEST_F(ShowPictureTest, NoMemoryForTheLineBlock) {
  pc::TheMachine().settings.heap_limit = 300;  // below 4 x 80
  EXPECT_EQ(Show(PatternPicture(10)), -2);
  EXPECT_EQ(gkit_test::CountColour(0), 640 * 350);
}

TEST_F(ShowPictureTest, BlockAndByteReadsDrawTheSamePicture) {
  PcxPicture picture = PatternPicture(350);
  ASSERT_GT(picture.data.size(), 64000u);  // too large for one block: read in blocks
  ASSERT_EQ(Show(picture), 0);
  const auto in_blocks = gkit_test::PagePixels();
  gkit::ClearPage(0);
  pc::TheMachine().settings.heap_limit = 320 + 1000;  // the line block, no 1 KiB block
  ASSERT_EQ(Show(picture), 0);
  EXPECT_EQ(gkit_test::PagePixels(), in_blocks);
}

// The coded data runs to the end of the file, the palette tail included:
// read a byte at a time, the picture ends after the line the file ends in.
TEST_F(ShowPictureTest, ByteReadsEndAfterTheLineInProgress) {
  PcxPicture picture;
  picture.planes = 1;
  // Lines of 384 bytes split the 769 tail bytes into two full lines and one byte. xmax stays 639,
  // so 80 bytes of a line reach the screen.
  picture.bytes_per_plane = 384;
  picture.ymax = 9;
  gkit_test::EncodeLine(picture.data, std::vector<uint8_t>(384, 0x11));
  picture.colour_palette = true;  // the tail: marker 0Ch and 768 levels, all literal bytes
  for (int i = 0; i < 768; ++i) picture.colour_levels[i] = static_cast<uint8_t>(0x40 + i % 64);
  gkit::ClearPage(15);
  // The 384 equal bytes are coded in 14, which with the tail makes 783 bytes to decode, more than
  // the 500 left beside the line block.
  pc::TheMachine().settings.heap_limit = 384 + 500;  // the line block, not the data
  ASSERT_EQ(Show(picture), 0);
  const auto tail = [&](int k) { return k == 0 ? 0x0C : picture.colour_levels[k - 1]; };
  EXPECT_EQ(PlaneByte(0, 0), 0x11);
  EXPECT_EQ(PlaneByte(0, 80 + 5), tail(5));         // row 1: tail bytes 0-383
  EXPECT_EQ(PlaneByte(0, 160 + 5), tail(384 + 5));  // row 2: tail bytes 384-767
  EXPECT_EQ(PlaneByte(0, 240), tail(768));          // row 3: the last byte, then row 2's leftovers
  EXPECT_EQ(PlaneByte(0, 240 + 5), tail(384 + 5));
  EXPECT_EQ(PlaneByte(0, 320), 0xFF);  // row 4 is never drawn
}

TEST_F(ShowPictureTest, MalformedHeadersStayInsideLineAndPage) {
  struct Case {
    const char* name;
    int planes, bytes_per_plane, bits_per_pixel, xmax, ymin, ymax;
  };
  // The fields contradict one another or the page. In row_wider_than_line 640 pixels need 80 bytes
  // where a plane has 10; huge_line_block asks for 255 x 65535 bytes, over 16 million.
  const Case cases[] = {
      {"row_wider_than_line", 4, 10, 1, 639, 0, 2000},
      {"line_wider_than_page_row", 4, 200, 1, 1599, 0, 2000},
      {"no_planes", 0, 80, 1, 639, 0, 349},
      {"no_plane_bytes", 4, 0, 1, 639, 0, 349},
      {"zero_bits_per_pixel", 4, 80, 0, 639, 0, 349},
      {"wide_pixels", 4, 80, 9, 639, 0, 349},
      {"more_planes_than_the_adapter", 9, 80, 1, 639, 0, 349},
      {"rows_reversed", 4, 80, 1, 639, 300, 10},
      {"huge_line_block", 255, 65535, 1, 65535, 0, 65535},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Repeats the setup so that a case starts on blank pages; ink from the previous header would
    // spoil the checks for zero bytes.
    pc::ResetMachine(pc::MachineSettings{}, nullptr);
    pc::SetVideoMode(pc::kEgaHighMode);
    gkit::InstallPlanarRoutines();
    gkit::DeclareKitMode(16, 0, 0);
    PcxPicture picture;
    picture.planes = c.planes;
    picture.bytes_per_plane = c.bytes_per_plane;
    picture.bits_per_pixel = c.bits_per_pixel;
    picture.xmax = c.xmax;
    picture.ymin = c.ymin;
    picture.ymax = c.ymax;
    picture.data.assign(30000, 0x5A);
    const int16_t result = Show(picture);
    EXPECT_TRUE(result == 0 || result == -2) << result;
    EXPECT_EQ(gkit_test::CountColour(0, 1), 640 * 350);  // page 1 untouched
    for (int p = 0; p < 4; ++p)
      for (uint32_t offset = 350 * 80; offset < 0x8000; ++offset) ASSERT_EQ(PlaneByte(p, offset), 0);
  }
}

struct RowPlacement {
  int16_t mode;
  int bits_per_pixel, xmax, bytes_per_plane;
  gkit::Paragraph base;
  int row;
  uint32_t offset;  // where the row starts
  int row_bytes;
};

class PictureRowPlacement : public ShowPictureTest, public ::testing::WithParamInterface<RowPlacement> {};

TEST_P(PictureRowPlacement, CopiesEachRowToItsPlace) {
  const RowPlacement& c = GetParam();
  gkit::Kit() = gkit::KitState{};
  gkit::DeclareKitMode(c.mode, 0, 0);
  gkit::Kit().DrawPageBase = c.base;
  // The picture ends with the row under test, so the byte just after that row must still hold 0xEE
  // at the end.
  for (uint32_t i = 0; i < 0x10000; ++i) gkit::WriteMemory(c.base, i, 0xEE);
  PcxPicture picture = PatternPicture(c.row + 1, 1, c.bytes_per_plane);
  picture.bits_per_pixel = c.bits_per_pixel;
  picture.xmax = c.xmax;
  ASSERT_EQ(Show(picture), 0);
  for (int i = 0; i < c.row_bytes; ++i) EXPECT_EQ(gkit::ReadMemory(c.base, c.offset + i), PatternByte(c.row, i, 0)) << i;
  EXPECT_EQ(gkit::ReadMemory(c.base, c.offset + c.row_bytes), 0xEE);
}

INSTANTIATE_TEST_SUITE_P(Modes, PictureRowPlacement,
                         ::testing::Values(RowPlacement{4, 2, 319, 80, 0xB800, 3, 0x2000 + 80, 80},
                                           RowPlacement{6, 1, 639, 80, 0xB800, 6, 3 * 80, 80},
                                           RowPlacement{13, 1, 319, 40, 0xA000, 5, 5 * 40, 40},
                                           RowPlacement{17, 1, 639, 80, 0xA000, 9, 9 * 80, 80},
                                           RowPlacement{19, 8, 319, 320, 0xA000, 4, 4 * 320, 320},
                                           RowPlacement{20, 1, 719, 90, 0xB000, 6, 90 + 2 * 0x2000, 90}));

struct PaletteCode {
  uint8_t red, green, blue, code;
};

class EgaPaletteCodes : public ::testing::TestWithParam<PaletteCode> {};

TEST_P(EgaPaletteCodes, LevelsToIntensityBits) {
  const PaletteCode& c = GetParam();
  EXPECT_EQ(gkit::EgaPaletteCode(c.red, c.green, c.blue), c.code);
}

// The two top bits of a level count: 0x80 sets 4, 2 or 1 for red, green or blue, and 0x40 sets
// 0x20, 0x10 or 0x08. For AA, 55, 00 red gives 4 and green 0x10, together 0x14; 0x3F has neither
// bit and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, EgaPaletteCodes,
                         ::testing::Values(PaletteCode{0xFF, 0xFF, 0xFF, 0x3F}, PaletteCode{0xAA, 0x55, 0x00, 0x14},
                                           PaletteCode{0x3F, 0x3F, 0x3F, 0x00}, PaletteCode{0x40, 0x00, 0x00, 0x20},
                                           PaletteCode{0x7F, 0x80, 0xBF, 0x23}, PaletteCode{0x00, 0xC0, 0x00, 0x12},
                                           PaletteCode{0x00, 0x00, 0xC0, 0x09}, PaletteCode{0xC0, 0x00, 0x40, 0x2C}));

}  // namespace
