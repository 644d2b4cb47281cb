#include "fractals/pcx_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fractals/julia_steps.h"
#include "platform/fpu/bit_cast.h"
#include "platform/pc/machine.h"
#include "platform/pc/text_dump.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/startup.h"

namespace {

struct Picture {
  // Both maxima are inclusive: x 0 to 7 is eight pixels, so one byte per plane and four bytes per
  // row.
  uint16_t x_min = 0, y_min = 0, x_max = 7, y_max = 0;
  std::array<uint8_t, 48> palette{};
  std::array<float, 6> floats{};  // x max, x min, y max, y min, c real, c imaginary
  std::vector<uint8_t> data;
  size_t header_bytes = 128;  // fewer makes a file cut short in its header
};

// Stores the low byte first; the caller must leave room for two bytes at that position.
void PutWord(std::vector<uint8_t>& out, size_t at, uint16_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

std::vector<uint8_t> PcxBytes(const Picture& p) {
  std::vector<uint8_t> bytes(128, 0);
  bytes[0] = 10;
  bytes[1] = 5;
  bytes[2] = 1;
  bytes[3] = 1;
  PutWord(bytes, 4, p.x_min);
  PutWord(bytes, 6, p.y_min);
  PutWord(bytes, 8, p.x_max);
  PutWord(bytes, 10, p.y_max);
  std::copy(p.palette.begin(), p.palette.end(), bytes.begin() + 16);
  for (int i = 0; i < 6; ++i) {
    const uint32_t bits = fpu::BitCast<uint32_t>(p.floats[i]);
    for (int b = 0; b < 4; ++b) bytes[70 + 4 * i + b] = static_cast<uint8_t>(bits >> (8 * b));
  }
  bytes.resize(p.header_bytes);
  bytes.insert(bytes.end(), p.data.begin(), p.data.end());
  return bytes;
}

// (plane, offset) -> byte for every non-zero byte of the four planes.
using PlaneBytes = std::map<std::pair<int, int>, uint8_t>;

// Scans the full 64K of each plane, not just the 28000 visible bytes, so a stray write below row
// 349 shows up too. A zero that was drawn can't be told from an untouched byte, which is why
// expectations leave zeros out.
PlaneBytes NonZeroBytes() {
  PlaneBytes bytes;
  const pc::Adapter& a = pc::TheMachine().adapter;
  for (int p = 0; p < 4; ++p)
    for (int offset = 0; offset < 0x10000; ++offset)
      if (a.PlaneData(p)[offset]) bytes[{p, offset}] = a.PlaneData(p)[offset];
  return bytes;
}

class PcxLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({}, nullptr);
    runtime::StartRuntime();
    // The process id keeps test processes that run at the same time from sharing one file.
    path_ = std::filesystem::temp_directory_path() / ("fractals_pcx_" + std::to_string(getpid()) + ".pcx");
  }
  void TearDown() override { std::filesystem::remove(path_); }

  uint16_t Load(const std::vector<uint8_t>& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file.
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
    return fractals::LoadPcxPicture(path_.c_str());
  }

  std::filesystem::path path_;
};

// The name becomes part of the test name, so it must be unique and made of letters, digits and
// underscores.
struct MalformedCase {
  const char* name;
  Picture picture;
  PlaneBytes expected;
};

class DecodedPicture : public PcxLoader, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(DecodedPicture, DrawsWhatFitsAndNothingElse) {
  const MalformedCase& c = GetParam();
  Load(PcxBytes(c.picture));
  EXPECT_EQ(NonZeroBytes(), c.expected);
  const pc::Adapter& a = pc::TheMachine().adapter;
  // Later drawing depends on these two registers, so they must hold their plain values however the
  // decoding ended, even for a picture that draws nothing.
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kDataRotate), 0) << "logical function back to replace";
  EXPECT_EQ(a.GraphicsRegisterValue(pc::kBitMask), 0xFF);
}

Picture With(uint16_t x_min, uint16_t y_min, uint16_t x_max, uint16_t y_max, std::vector<uint8_t> data) {
  Picture p;
  p.x_min = x_min;
  p.y_min = y_min;
  p.x_max = x_max;
  p.y_max = y_max;
  p.data = std::move(data);
  return p;
}

// 60 header bytes and 4 data bytes make a 64-byte file, less than the 128-byte header alone; the
// end falls before the floats.
Picture CutHeader() {
  Picture p = With(0, 0, 7, 0, {0x11, 0x22, 0x33, 0x44});
  p.header_bytes = 60;
  return p;
}

// A count byte is 0xC0 plus the run length. In the second case 0xC6 asks for six bytes of 0x55,
// but a row one byte wide holds four, so the other two are dropped and 0x11 starts row 1 at offset
// 80. From y 348 only rows 348 and 349 fit, so bytes 0x09 and 0x0A vanish. From x 624 the run of
// eight gives planes 0 and 1 four bytes each, of which columns 80 and 81 must not spill into the
// next row.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DecodedPicture,
    ::testing::Values(
        // Byte columns 1 and 2 of rows 3 and 4; a run of two fills plane 1 of row 3.
        MalformedCase{"two_rows_at_their_header_place",
                      With(8, 3, 23, 4, {0x01, 0x02, 0xC2, 0x2A, 0x03, 0x04, 0x05, 0x06,  //
                                         0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E}),
                      {{{0, 241}, 0x01}, {{0, 242}, 0x02}, {{1, 241}, 0x2A}, {{1, 242}, 0x2A},
                       {{2, 241}, 0x03}, {{2, 242}, 0x04}, {{3, 241}, 0x05}, {{3, 242}, 0x06},
                       {{0, 321}, 0x07}, {{0, 322}, 0x08}, {{1, 321}, 0x09}, {{1, 322}, 0x0A},
                       {{2, 321}, 0x0B}, {{2, 322}, 0x0C}, {{3, 321}, 0x0D}, {{3, 322}, 0x0E}}},
        MalformedCase{"run_past_the_fourth_plane_is_cut",
                      With(0, 0, 7, 1, {0xC6, 0x55, 0x11, 0x00, 0x00, 0x00}),
                      {{{0, 0}, 0x55}, {{1, 0}, 0x55}, {{2, 0}, 0x55}, {{3, 0}, 0x55}, {{0, 80}, 0x11}}},
        MalformedCase{"rows_below_the_screen_are_not_drawn",
                      With(0, 348, 7, 900, {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A}),
                      {{{0, 27840}, 0x01}, {{1, 27840}, 0x02}, {{2, 27840}, 0x03}, {{3, 27840}, 0x04},
                       {{0, 27920}, 0x05}, {{1, 27920}, 0x06}, {{2, 27920}, 0x07}, {{3, 27920}, 0x08}}},
        MalformedCase{"columns_right_of_the_screen_do_not_wrap",
                      With(624, 0, 655, 0, {0xC8, 0x3F}),  // byte columns 78 to 81, plane 0 and 1
                      {{{0, 78}, 0x3F}, {{0, 79}, 0x3F}, {{1, 78}, 0x3F}, {{1, 79}, 0x3F}}},
        MalformedCase{"x_max_below_x_min_draws_nothing", With(100, 0, 50, 10, {0x01, 0x02}), {}},
        MalformedCase{"data_ending_mid_row", With(0, 0, 7, 9, {0x01, 0x02, 0x03, 0x04, 0x05, 0xC3}),
                      {{{0, 0}, 0x01}, {{1, 0}, 0x02}, {{2, 0}, 0x03}, {{3, 0}, 0x04}, {{0, 80}, 0x05}}},
        MalformedCase{"huge_dimensions_end_with_the_file", With(0, 0, 0xFFFF, 0xFFFF, {0xC4, 0x10, 0x20}),
                      {{{0, 0}, 0x10}, {{0, 1}, 0x10}, {{0, 2}, 0x10}, {{0, 3}, 0x10}, {{0, 4}, 0x20}}},
        MalformedCase{"run_of_zero_writes_nothing", With(0, 0, 7, 0, {0xC0, 0x77, 0x01, 0x02, 0x03, 0x04}),
                      {{{0, 0}, 0x01}, {{1, 0}, 0x02}, {{2, 0}, 0x03}, {{3, 0}, 0x04}}},
        MalformedCase{"header_cut_short", CutHeader(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PcxLoader, SetsTheModeThePaletteAndTheHeaderFloats) {
  Picture p = With(0, 0, 7, 0, {0, 0, 0, 0});
  const uint8_t levels[][3] = {{255, 170, 85}, {84, 84, 84}, {0, 255, 0}, {170, 0, 255}};
  for (int j = 0; j < 4; ++j)
    for (int k = 0; k < 3; ++k) p.palette[3 * j + k] = levels[j][k];
  p.floats = {1.5f, -1.5f, 1.0f, -1.0f, 0.25f, -0.75f};
  pc::TheMachine().adapter.MutablePlaneData(0)[5000] = 0xFF;  // cleared by the mode set
  EXPECT_EQ(Load(PcxBytes(p)), 7);
  const pc::Adapter& a = pc::TheMachine().adapter;
  EXPECT_EQ(a.video_mode, pc::kEgaHighMode);
  EXPECT_EQ(a.palette[0], 0x2E) << "red 3, green 2, blue 1";
  EXPECT_EQ(a.palette[1], 0x00) << "84 is level 0";
  EXPECT_EQ(a.palette[2], 0x12) << "green 3";
  EXPECT_EQ(a.palette[3], 0x0D) << "red 2, blue 3";
  EXPECT_EQ(a.palette[4], 0x00);
  EXPECT_EQ(a.PlaneData(0)[5000], 0x00);
  EXPECT_EQ(fpu::BitCast<float>(fractals::JuliaView.x_max.bits), 1.5f);
  EXPECT_EQ(fpu::BitCast<float>(fractals::JuliaView.y_min.bits), -1.0f);
  EXPECT_EQ(fpu::BitCast<float>(fractals::JuliaView.c_imaginary.bits), -0.75f);
}

TEST_F(PcxLoader, AMissingFileIsReportedOnTheStandardOutput) {
  // This marker must survive, since a failed open has to return before the mode set clears the
  // planes.
  pc::TheMachine().adapter.MutablePlaneData(0)[0] = 0x5A;
  EXPECT_EQ(fractals::LoadPcxPicture("/nonexistent/dir/mandel00.pcx"), 0);
  EXPECT_EQ(pc::TrimmedTextScreen(pc::TheMachine().adapter), "\nCan't find /nonexistent/dir/mandel00.pcx.\n");
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode) << "no mode set";
  EXPECT_EQ(pc::TheMachine().adapter.PlaneData(0)[0], 0x5A);
}

TEST_F(PcxLoader, AFileThatIsNotPcxIsReportedAndLeftAlone) {
  // The first byte is G where PcxBytes puts 10, and the text is shorter than a header.
  const std::string text = "GIF89a, not a picture of ours";
  EXPECT_EQ(Load(std::vector<uint8_t>(text.begin(), text.end())), 0);
  const std::string expected = std::string("\n").append(path_.string()).append(" is not a valid ZSoft file.\n");
  EXPECT_EQ(pc::TrimmedTextScreen(pc::TheMachine().adapter), expected);
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode);
}

TEST_F(PcxLoader, AnEmptyFileIsNotPcx) {
  EXPECT_EQ(Load({}), 0);
  EXPECT_NE(pc::TrimmedTextScreen(pc::TheMachine().adapter).find("is not a valid ZSoft file."), std::string::npos);
}

}  // namespace
