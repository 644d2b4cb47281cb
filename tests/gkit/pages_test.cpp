/*
 * Checks how the kit chooses the page it draws on and the page it shows. Modes with several pages
 * in video memory only move a base paragraph or ask the hardware for another start. CGA modes have
 * one screen, so the second page lives in a buffer that the caller passes to SelectDrawPage, and
 * showing the other page exchanges the two contents. Return codes for refused pages are pinned in
 * tables, and the CGA tests follow the contents through the exchanges, also with little heap.
 */
#include "gkit/pages.h"

#include <gtest/gtest.h>

#include "gkit/kit_modes.h"
#include "gkit/kit_state.h"
#include "gkit/planar_routines.h"
#include "gkit/video_memory.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using gkit::Kit;
using gkit::Paragraph;

// The state is cleared before the routines are installed and the mode declared, since clearing it
// later would wipe both. The video mode itself is not set for mode 16.
void FreshKit(int16_t mode, bool planar = true) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  Kit() = gkit::KitState{};
  if (planar) gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(mode, 0, 0);
}

struct DrawPageCase {
  int16_t mode, page;
  int16_t result;
  Paragraph base;
};

class DrawPageBases : public ::testing::TestWithParam<DrawPageCase> {};

TEST_P(DrawPageBases, SetsTheBaseOfThePage) {
  const DrawPageCase& c = GetParam();
  FreshKit(c.mode);
  // The second argument is the CGA buffer, which the modes that succeed here do not need.
  EXPECT_EQ(gkit::SelectDrawPage(c.page, 0), c.result);
  EXPECT_EQ(Kit().DrawPageBase, c.base);
}

// A paragraph is 16 bytes, so the page steps are 200h paragraphs or 8 KB in mode 13, 400h or 16 KB
// in mode 14 and 800h or 32 KB in modes 15 and 16: page 3 of mode 13 is A000h + 600h. In mode 20,
// page 5 lands on the second of two bases, B800h.
INSTANTIATE_TEST_SUITE_P(Cases, DrawPageBases,
                         ::testing::Values(DrawPageCase{13, 3, 0, 0xA600}, DrawPageCase{14, 2, 0, 0xA800},
                                           DrawPageCase{15, 1, 0, 0xA800}, DrawPageCase{16, 0, 0, 0xA000},
                                           DrawPageCase{16, 1, 0, 0xA800}, DrawPageCase{20, 0, 0, 0xB000},
                                           DrawPageCase{20, 5, 0, 0xB800},
                                           // No page support: refused, drawing stays at A000h.
                                           DrawPageCase{18, 1, -2, 0xA000}, DrawPageCase{88, 1, -2, 0xA000},
                                           // Out of range in every mode, before anything changes.
                                           DrawPageCase{16, 8, -1, 0xA000}, DrawPageCase{16, -1, -1, 0xA000},
                                           DrawPageCase{18, 8, -1, 0xA000}, DrawPageCase{4, 8, -1, 0xA000}));

struct DisplayPageCase {
  int16_t mode, page;
  int16_t result;
};

class DisplayPageRefusals : public ::testing::TestWithParam<DisplayPageCase> {};

TEST_P(DisplayPageRefusals, ReturnsTheCode) {
  const DisplayPageCase& c = GetParam();
  FreshKit(c.mode);
  EXPECT_EQ(gkit::SelectDisplayPage(c.page), c.result);
  EXPECT_EQ(pc::DisplayPage(), 0);
}

// The page range is checked before the mode, so mode 18 gives -1 for page -1 and -2 for page 1. A
// CGA mode without a buffer refuses even page 0.
INSTANTIATE_TEST_SUITE_P(Cases, DisplayPageRefusals,
                         ::testing::Values(DisplayPageCase{16, -1, -1}, DisplayPageCase{16, 8, -1},
                                           DisplayPageCase{18, -1, -1}, DisplayPageCase{4, -1, -1},
                                           DisplayPageCase{20, 8, -1}, DisplayPageCase{18, 1, -2},
                                           DisplayPageCase{102, 1, -2},
                                           // CGA before any buffer was given.
                                           DisplayPageCase{4, 1, -3}, DisplayPageCase{6, 0, -3}));

TEST(SelectDisplayPage, Mode16AsksTheBiosForThePage) {
  FreshKit(16);
  // FreshKit leaves the machine in text mode here, so the graphics mode is set before the BIOS is
  // asked for a page.
  pc::SetVideoMode(pc::kEgaHighMode);
  EXPECT_EQ(gkit::SelectDisplayPage(1), 0);
  EXPECT_EQ(pc::DisplayPage(), 1);
  // 8000h bytes is the same step as the 800h paragraphs between the draw pages, so page 1 is shown
  // from where it is drawn.
  EXPECT_EQ(pc::TheMachine().adapter.display_start, 0x8000u);
}

// The two port values differ in bit 7, which selects the second page; page 3 sets it like any page
// but 0 would on a card with two.
TEST(SelectDisplayPage, HerculesWritesTheModePort) {
  FreshKit(20);
  EXPECT_EQ(gkit::SelectDisplayPage(3), 0);
  EXPECT_EQ(pc::TheMachine().adapter.hercules_mode_control, 0x8A);
  EXPECT_EQ(gkit::SelectDisplayPage(0), 0);
  EXPECT_EQ(pc::TheMachine().adapter.hercules_mode_control, 0x0A);
}

// CGA double buffering: one screen at B800h, the other page in a block of
// the caller's at paragraph 2000h.
class CgaPages : public ::testing::Test {
 protected:
  static constexpr Paragraph kBuffer = 0x2000;
  void SetUp() override { FreshKit(4, false); }

  static void Fill(Paragraph segment, uint8_t value) {
    for (uint32_t i = 0; i < gkit::kCgaPageBytes; ++i) gkit::WriteMemory(segment, i, value);
  }
  static bool Holds(Paragraph segment, uint8_t value) {
    for (uint32_t i = 0; i < gkit::kCgaPageBytes; ++i)
      if (gkit::ReadMemory(segment, i) != value) return false;
    return true;
  }
  // Draws `value` over the whole draw page.
  static void DrawPage(int16_t page, uint8_t value) {
    // This call also makes the buffer known to the kit. A CGA test has to come through here before
    // SelectDisplayPage, which otherwise returns -3.
    gkit::SelectDrawPage(page, kBuffer);
    // The base is read after the selection, because where a page lies depends on which page is
    // shown.
    Fill(Kit().DrawPageBase, value);
  }
};

TEST_F(CgaPages, DrawPageGoesToTheBufferAndTheScreenShowsTheChosenPage) {
  DrawPage(0, 0x11);
  EXPECT_EQ(Kit().DrawPageBase, gkit::kColourWindow);
  DrawPage(1, 0x22);
  EXPECT_EQ(Kit().DrawPageBase, kBuffer);
  EXPECT_TRUE(Holds(gkit::kColourWindow, 0x11));

  // The exchange brings page 1's 22h to the screen and puts page 0's 11h in the buffer; the draw
  // base moves with page 1.
  EXPECT_EQ(gkit::SelectDisplayPage(1), 0);
  EXPECT_TRUE(Holds(gkit::kColourWindow, 0x22));
  EXPECT_TRUE(Holds(kBuffer, 0x11));
  EXPECT_EQ(Kit().DrawPageBase, gkit::kColourWindow);  // page 1 is drawn and shown

  DrawPage(0, 0x33);  // page 0 now lies in the buffer
  EXPECT_EQ(Kit().DrawPageBase, kBuffer);
  EXPECT_TRUE(Holds(gkit::kColourWindow, 0x22));
  EXPECT_EQ(gkit::SelectDisplayPage(0), 0);
  EXPECT_TRUE(Holds(gkit::kColourWindow, 0x33));
  EXPECT_TRUE(Holds(kBuffer, 0x22));
  EXPECT_EQ(gkit::SelectDisplayPage(0), 0);  // already shown: nothing moves
  EXPECT_TRUE(Holds(gkit::kColourWindow, 0x33));
}

// Page 1 is drawn and shown, so its base is the screen. Showing page 0 pushes page 1 out to the
// buffer, and the base has to follow it there, or later drawing would land on page 0.
TEST_F(CgaPages, ShowingTheOtherPageKeepsDrawingOnTheDrawPage) {
  DrawPage(1, 0x22);
  gkit::SelectDisplayPage(1);
  gkit::SelectDrawPage(1, kBuffer);
  EXPECT_EQ(gkit::SelectDisplayPage(0), 0);  // page 1's content moves to the buffer
  EXPECT_EQ(Kit().DrawPageBase, kBuffer);
  EXPECT_TRUE(Holds(kBuffer, 0x22));
}

TEST_F(CgaPages, ExchangeInSmallStepsWhenMemoryIsShort) {
  DrawPage(0, 0x11);
  DrawPage(1, 0x22);
  // Unlike a solid fill, this pattern has 256 different bytes in a row, so a piece copied a few
  // bytes off is noticed.
  for (uint32_t i = 0; i < gkit::kCgaPageBytes; ++i) gkit::WriteMemory(kBuffer, i, static_cast<uint8_t>(i * 7));
  // A mode 4 screen takes 80 * 200 = 16000 bytes, so 2000 cannot hold a copy of it and the
  // exchange must go piece by piece.
  pc::TheMachine().settings.heap_limit = 2000;
  EXPECT_EQ(gkit::SelectDisplayPage(1), 0);
  for (uint32_t i = 0; i < gkit::kCgaPageBytes; ++i)
    ASSERT_EQ(gkit::ReadMemory(gkit::kColourWindow, i), static_cast<uint8_t>(i * 7)) << i;
  EXPECT_TRUE(Holds(kBuffer, 0x11));
}

// With 1000 bytes not even the small steps are possible. The buffer is given first, since without
// it the result would be -3.
TEST_F(CgaPages, ExchangeWithoutMemoryReportsMinus2) {
  DrawPage(1, 0x22);
  pc::TheMachine().settings.heap_limit = 1000;
  EXPECT_EQ(gkit::SelectDisplayPage(1), -2);
}

}  // namespace
