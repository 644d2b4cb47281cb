/*
 * Checks entering and leaving graphics mode, the palette, pages and clearing, mostly by comparing
 * graph calls with the adapter state they produce. The fixture has already called initgraph, so a
 * test that needs text mode calls closegraph first.
 */
#include <gtest/gtest.h>

#include "graph_test_support.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace {

using graph_test::GraphTest;

TEST_F(GraphTest, InitgraphEntersTheEgaModeWithDefaults) {
  pc::Adapter& a = pc::TheMachine().adapter;
  EXPECT_EQ(a.video_mode, pc::kEgaHighMode);
  EXPECT_EQ(graph::getmaxx(), 639);
  EXPECT_EQ(graph::getmaxy(), 349);
  EXPECT_EQ(graph::getcolor(), 15);
  EXPECT_EQ(a.palette[6], 0x14);
  EXPECT_EQ(a.palette[9], 0x39);
  // A line of no length still draws one pixel, which shows that the default colour is used for
  // drawing and not merely reported.
  graph::moveto(0, 0);
  graph::lineto(0, 0);
  EXPECT_EQ(Pixel(0, 0), 15);
}

TEST_F(GraphTest, InitgraphRefusesAnotherModeAndKeepsTheScreen) {
  // Starting from text mode lets the mode check below show that the refused call changed nothing.
  graph::closegraph();
  int driver = graph::EGA, mode = graph::EGALO;
  graph::initgraph(&driver, &mode, "");
  EXPECT_EQ(graph::graphresult(), graph::grInvalidMode);
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode);
  EXPECT_EQ(graph::graphresult(), graph::grOk) << "reading the result clears it";
}

TEST_F(GraphTest, ClosegraphAndRestorecrtmodeGoBackToTextMode) {
  graph::closegraph();
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode);
  graph::restorecrtmode();
  EXPECT_EQ(pc::TheMachine().adapter.video_mode, pc::kTextMode);
}

TEST_F(GraphTest, BackgroundColourIsPaletteRegisterZero) {
  graph::setbkcolor(9);
  // The register receives 0x39, the value palette entry 9 holds after initgraph, and not the
  // colour number 9.
  EXPECT_EQ(pc::TheMachine().adapter.palette[0], 0x39);
  EXPECT_EQ(graph::getbkcolor(), 9);
  graph::setbkcolor(0);
  EXPECT_EQ(pc::TheMachine().adapter.palette[0], 0x00);
}

TEST_F(GraphTest, CleardeviceClearsOnlyTheActivePageAndHomes) {
  graph::setactivepage(1);
  graph::putpixel(5, 5, 4);
  // The same pixel is set on both pages, so the one that survives tells which page was cleared.
  graph::setactivepage(0);
  graph::putpixel(5, 5, 4);
  graph::moveto(30, 30);
  graph::cleardevice();
  EXPECT_EQ(Pixel(5, 5, 0), 0);
  EXPECT_EQ(Pixel(5, 5, 1), 4);
  EXPECT_EQ(graph::getx(), 0);
}

TEST_F(GraphTest, ClearviewportClearsInsideTheViewportOnly) {
  graph::setfillstyle(graph::SOLID_FILL, 2);
  graph::setcolor(2);
  // Corners as x, y pairs. Outline and fill share colour 2, so cleared pixels stand out anywhere
  // on the screen.
  const int all[] = {0, 0, 639, 0, 639, 349, 0, 349};
  graph::fillpoly(4, all);
  graph::setviewport(10, 10, 19, 19, 1);
  graph::clearviewport();
  EXPECT_EQ(Pixel(10, 10), 0);
  EXPECT_EQ(Pixel(19, 19), 0);
  // The viewport's bounds are inclusive, so 9 and 20 are the nearest columns outside it.
  EXPECT_EQ(Pixel(9, 10), 2);
  EXPECT_EQ(Pixel(20, 19), 2);
}

TEST_F(GraphTest, VisualPageMovesTheDisplayedStart) {
  graph::setvisualpage(1);
  EXPECT_EQ(pc::TheMachine().adapter.display_start, 0x8000u);
  graph::setvisualpage(0);
  EXPECT_EQ(pc::TheMachine().adapter.display_start, 0u);
}

}  // namespace
