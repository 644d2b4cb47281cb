/*
 * Checks the table of 64 attribute entries that text is drawn with: its filling at the first
 * window creation, its bounds, and its use at the moment of writing. Each test starts on a fresh
 * machine, so its own first window creation is the one that picks the colour or monochrome
 * palette.
 */
#include <gtest/gtest.h>

#include <array>

#include "kit_fixture.h"

namespace {

using textwin::AttributeEntry;

constexpr std::array<uint8_t, 16> kColour = {0x71, 0x31, 0x20, 0x12, 0x4F, 0x50, 0x70, 0x60,
                                             0x17, 0x13, 0x02, 0x21, 0x74, 0x05, 0x07, 0x06};
constexpr std::array<uint8_t, 16> kMonochrome = {0x07, 0x0F, 0x07, 0x0F, 0x70, 0x07, 0x0F, 0x70,
                                                 0x70, 0x07, 0x70, 0x07, 0x0F, 0x0F, 0x70, 0x07};

class AttributeTable : public KitTest {
 protected:
  void SetUp() override { FreshMachine(); }
};

TEST_F(AttributeTable, ColourScreenStartsWithTheColourPaletteRepeated) {
  // Entry 5 is set too early on purpose: the creation below must overwrite 0x99 with kColour[4],
  // 0x4F.
  textwin::SetAttributeEntry(5, 0x99);
  textwin::CreateWindow(1, 1, 1, false);
  EXPECT_TRUE(textwin::ScreenIsColour());
  for (int j = 1; j <= 64; ++j) EXPECT_EQ(AttributeEntry(j), kColour[(j - 1) % 16]) << "entry " << j;
}

TEST_F(AttributeTable, MonochromeScreenStartsWithTheMonochromePalette) {
  // Both video bits of the equipment word set mean a monochrome adapter; they must be set before
  // the first creation picks the palette.
  m().equipment_word |= 0x0030;
  textwin::CreateWindow(1, 1, 1, false);
  EXPECT_FALSE(textwin::ScreenIsColour());
  for (int j = 1; j <= 64; ++j) EXPECT_EQ(AttributeEntry(j), kMonochrome[(j - 1) % 16]) << "entry " << j;
}

TEST_F(AttributeTable, OnlyTheFirstCreationFillsTheTable) {
  textwin::CreateWindow(1, 1, 1, false);
  textwin::SetAttributeEntry(8, 0x03);
  textwin::CreateWindow(1, 1, 1, false);
  EXPECT_EQ(AttributeEntry(8), 0x03);
}

TEST_F(AttributeTable, IndicesOutsideTheTableAreIgnored) {
  textwin::CreateWindow(1, 1, 1, false);
  for (int index : {0, 65, -1, 1000}) {
    textwin::SetAttributeEntry(index, 0x44);
    // Reading out of range gives 0; entry 64, the last, must keep kColour[(64 - 1) % 16].
    EXPECT_EQ(AttributeEntry(index), 0) << index;
  }
  EXPECT_EQ(AttributeEntry(64), kColour[15]);
}

TEST_F(AttributeTable, AttributeByteIsForegroundPlusSixteenTimesBackground) {
  EXPECT_EQ(textwin::AttributeByte(2, 0), 0x02);
  EXPECT_EQ(textwin::AttributeByte(0, 3), 0x30);
  EXPECT_EQ(textwin::AttributeByte(10, 1), 0x1A);
  EXPECT_EQ(textwin::AttributeByte(15, 7), 0x7F);
}

TEST_F(AttributeTable, ChangingAnEntryAffectsOnlyLaterCells) {
  const textwin::TextWindow w = ShownWindow(2, 10, 0, 0);
  textwin::SetAttributeEntry(24, 0x02);
  textwin::WriteStringAt(w, 0, 0, 24, "old");
  textwin::SetAttributeEntry(24, 0x4E);
  textwin::WriteStringAt(w, 1, 0, 24, "new");
  EXPECT_EQ(ScreenAttribute(0, 0), 0x02);
  EXPECT_EQ(ScreenAttribute(1, 0), 0x4E);
}

}  // namespace
