/*
 * Checks the model of a display adapter with four bit planes at the level of its ports and memory.
 * Tests put bytes into the planes directly, set registers through an index port and the data port
 * next to it, and then read or write as the processor would. A read loads one latch per plane, and
 * a later write may combine its data with those latches, so the order of reads and writes is part
 * of what is tested. The pixel and colour tests cover how plane bits become colours.
 */
#include "platform/pc/adapter.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using pc::Adapter;

// One register setting: the index goes to index_port, the value to the port after it.
struct RegisterWrite {
  uint16_t index_port;
  uint8_t index;
  uint8_t value;
};

// A processor write at offset 100 with the plane bytes before and after it. Registers that a case
// does not list keep the state of a new adapter.
struct WriteCase {
  const char* name;
  std::array<uint8_t, 4> planes_before;  // byte at offset 100 of each plane
  std::vector<RegisterWrite> registers;
  uint8_t cpu_value;
  std::array<uint8_t, 4> planes_after;
};

constexpr uint16_t kSeq = pc::kSequencerIndexPort;
constexpr uint16_t kGc = pc::kGraphicsIndexPort;

class AdapterWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(AdapterWrite, AppliesRegistersToAllPlanes) {
  const WriteCase& c = GetParam();
  Adapter a;
  // Filled past the registers, so the starting bytes do not depend on any write mode or mask.
  for (int p = 0; p < 4; ++p) a.MutablePlaneData(p)[100] = c.planes_before[p];
  for (const RegisterWrite& r : c.registers) {
    a.WritePort(r.index_port, r.index);
    a.WritePort(static_cast<uint16_t>(r.index_port + 1), r.value);
  }
  a.Read(100);  // loads the latches
  a.Write(100, c.cpu_value);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(a.PlaneData(p)[100], c.planes_after[p]) << c.name << " plane " << p;
}

// In function_xor, plane 0 holds F0h and 3Ch is written, which gives CCh. In
// mode2_colour_under_bit_mask, colour 6 is 0110b and only bit 40h may change: plane 0 loses it,
// FFh to BFh, and plane 2 gains it, 00h to 40h.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdapterWrite,
    ::testing::Values(
        WriteCase{"mode0_replace_all_planes", {0, 0, 0, 0}, {}, 0xA5, {0xA5, 0xA5, 0xA5, 0xA5}},
        WriteCase{"map_mask_limits_planes", {0x11, 0x22, 0x33, 0x44}, {{kSeq, 2, 0x05}}, 0xF0, {0xF0, 0x22, 0xF0, 0x44}},
        WriteCase{"bit_mask_keeps_latched_bits", {0xFF, 0x00, 0xFF, 0x00}, {{kGc, 8, 0x0F}}, 0x00, {0xF0, 0x00, 0xF0, 0x00}},
        WriteCase{"set_reset_replaces_data", {0, 0, 0, 0}, {{kGc, 0, 0x09}, {kGc, 1, 0x0F}}, 0x3C, {0xFF, 0x00, 0x00, 0xFF}},
        WriteCase{"partial_enable_set_reset", {0, 0, 0, 0}, {{kGc, 0, 0x00}, {kGc, 1, 0x01}}, 0x3C, {0x00, 0x3C, 0x3C, 0x3C}},
        WriteCase{"function_and", {0xF0, 0x0F, 0xFF, 0x00}, {{kGc, 3, 0x08}}, 0x3C, {0x30, 0x0C, 0x3C, 0x00}},
        WriteCase{"function_or", {0xF0, 0x0F, 0xFF, 0x00}, {{kGc, 3, 0x10}}, 0x3C, {0xFC, 0x3F, 0xFF, 0x3C}},
        WriteCase{"function_xor", {0xF0, 0x0F, 0xFF, 0x00}, {{kGc, 3, 0x18}}, 0x3C, {0xCC, 0x33, 0xC3, 0x3C}},
        WriteCase{"rotate_before_function", {0, 0, 0, 0}, {{kGc, 3, 0x04}}, 0x01, {0x10, 0x10, 0x10, 0x10}},
        WriteCase{"mode2_colour_under_bit_mask", {0xFF, 0xFF, 0x00, 0x00}, {{kGc, 5, 0x02}, {kGc, 8, 0x40}}, 0x06,
                  {0xBF, 0xFF, 0x40, 0x00}},
        WriteCase{"mode2_xor_pixel", {0x40, 0x00, 0x40, 0x00}, {{kGc, 5, 0x02}, {kGc, 3, 0x18}, {kGc, 8, 0x40}}, 0x05,
                  {0x00, 0x00, 0x00, 0x00}},
        WriteCase{"mode1_copies_latches", {0x12, 0x34, 0x56, 0x78}, {{kGc, 5, 0x01}}, 0x00, {0x12, 0x34, 0x56, 0x78}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdapterRead, ReadMapSelectsPlaneAndEveryReadLoadsLatches) {
  Adapter a;
  // The planes hold 10h, 20h, 30h and 40h, so a value read tells which plane it came from.
  for (int p = 0; p < 4; ++p) a.MutablePlaneData(p)[7] = static_cast<uint8_t>(0x10 * (p + 1));
  for (uint8_t map = 0; map < 4; ++map) {
    a.WritePort(kGc, 4);
    a.WritePort(kGc + 1, map);
    EXPECT_EQ(a.Read(7), 0x10 * (map + 1));
  }
  // The last read returned plane 3 only, yet all four latches are loaded.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(a.Latch(p), 0x10 * (p + 1));
  // Mode 1 write from another offset stores the latches loaded at offset 7.
  a.WritePort(kGc, 5);
  a.WritePort(kGc + 1, 1);
  // The processor's 0 is ignored in this mode; the latches supply the data.
  a.Write(8, 0);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(a.PlaneData(p)[8], 0x10 * (p + 1));
}

TEST(AdapterRead, ColourCompareMode) {
  Adapter a;
  // A result bit is set where all four planes match the colour: F0h and CCh share C0h, plane 2 is
  // clear everywhere as the colour asks, and plane 3 is set everywhere.
  const uint8_t bytes[4] = {0xF0, 0xCC, 0x00, 0xFF};
  for (int p = 0; p < 4; ++p) a.MutablePlaneData(p)[3] = bytes[p];
  a.WritePort(kGc, 5);
  a.WritePort(kGc + 1, 0x08);
  a.WritePort(kGc, 2);
  a.WritePort(kGc + 1, 0x0B);  // colour 1011b: planes 0, 1, 3 set, plane 2 clear
  EXPECT_EQ(a.Read(3), 0xC0);
}

TEST(AdapterBounds, OffsetsWrapInsideThePlanes) {
  Adapter a;
  // The offset wraps to 5. In the same way the largest 32-bit offset lands on FFFFh, the last byte
  // of a plane.
  a.Write(pc::kPlaneSize + 5, 0x77);
  EXPECT_EQ(a.PlaneData(0)[5], 0x77);
  EXPECT_EQ(a.Read(0xFFFFFFFFu), a.PlaneData(0)[0xFFFF]);
}

TEST(AdapterPixels, PixelColourGathersOneBitPerPlane) {
  Adapter a;
  a.MutablePlaneData(0)[10] = 0x80;
  a.MutablePlaneData(2)[10] = 0x80;
  a.MutablePlaneData(3)[10] = 0x01;
  // Pixel 0 is the leftmost, bit 80h. It is set in planes 0 and 2, which gives 1 + 4 = 5; pixel 7
  // is bit 01h, set in plane 3 alone, which gives 8.
  EXPECT_EQ(a.PixelColour(10, 0), 5);
  EXPECT_EQ(a.PixelColour(10, 7), 8);
  EXPECT_EQ(a.PixelColour(10, 3), 0);
}

// Each primary has two bits, one worth 42 and one worth 21, so both together give the full level
// of 63. 14h is 010100b: the strong red bit and the weak green one.
TEST(AdapterColours, EgaColourBitsGiveRgbLevels) {
  EXPECT_EQ(pc::EgaColourToDac(0x3F).red, 63);
  EXPECT_EQ(pc::EgaColourToDac(0x14).red, 42);    // brown: red plus low green
  EXPECT_EQ(pc::EgaColourToDac(0x14).green, 21);
  EXPECT_EQ(pc::EgaColourToDac(0x01).blue, 42);
  EXPECT_EQ(pc::EgaColourToDac(0x08).blue, 21);
}

}  // namespace
