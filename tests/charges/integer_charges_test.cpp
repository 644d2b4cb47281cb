// The integer work of the platform layer, charged where it happens: each case
// does one piece of work on a fresh AT and expects the meter to move by the
// cost of exactly the primitives the period code ran, once each, priced from
// the machine's table; on today's computer the same work charges nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graph/graph.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/console.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/textwin.h"

namespace {

using pc::Work;

// Prices come from whichever machine is in force at the moment of the call, so this gives the
// right figure only after pc::ResetMachine has chosen the model. Multiplying by zero or by a count
// keeps the sum in whole picoseconds, so the tests can compare exactly.
int64_t Cost(Work work, int64_t times = 1) { return pc::CostPicoseconds(work) * times; }

// Holds callables rather than ready values, because the table of cases is built once while the
// machine is replaced for each test. An expected cost worked out when the table is built would be
// priced on the wrong machine.
struct ChargeCase {
  std::string name;
  // A case with nothing to set up passes nullptr, which makes an empty function that Charged tests
  // for and skips.
  std::function<void()> prepare;  // not charged
  std::function<void()> work;
  std::function<int64_t()> expected;  // priced on the machine in force
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name when a test fails,
// instead of the raw bytes of the struct.
void PrintTo(const ChargeCase& c, std::ostream* out) { *out << c.name; }

// Looks the adapter up on each call, so a case reaches the machine as it stands when its work
// runs.
pc::Adapter& TheAdapter() { return pc::TheMachine().adapter; }

void EnterGraphics() {
  int driver = graph::EGA, mode = graph::EGAHI;
  graph::initgraph(&driver, &mode, "");
}

// A 50-pixel-wide clipping viewport at the top left.
void EnterNarrowViewport() {
  // The last argument turns clipping on. Columns 0 to 49 stay visible, and the clipped cases count
  // their pixels, glyphs and bytes against that right edge.
  EnterGraphics();
  graph::setviewport(0, 0, 49, 349, 1);
}

// The prepare and work steps are separate lambdas that capture nothing, so a window made in the
// first reaches the second through these. Each case that uses them assigns them in its prepare
// step, since Charged resets the kit before it.
textwin::TextWindow g_window, g_cover;

// A window of blanks showing all its cells at (row, column), neither current
// nor moving the hardware cursor.
textwin::TextWindow Window(int rows, int columns, int row, int column, bool shown) {
  const textwin::TextWindow w = textwin::CreateWindow(rows, columns, 1, false);
  textwin::SetVisibleArea(w, rows, columns, 0, 0);
  textwin::PlaceWindow(w, row, column);
  if (shown) textwin::ShowWindow(w, false);
  return w;
}

// Makes two library calls, yet the line cases expect a single kGraphCall for the pair: moving the
// current position is expected to charge nothing.
void Line(int x0, int y0, int x1, int y1) {
  graph::moveto(x0, y0);
  graph::lineto(x1, y1);
}

// The outline of the rectangle from (100, 100) to (139, 119) in colour 15,
// the fill style solid red.
void DrawBox() {
  EnterGraphics();
  // Each lineto starts where the last one ended, so the order of the corners matters and the
  // fourth edge closes the outline. A gap would let the flood fill escape and spoil its count of
  // 18 rows by 38 pixels.
  Line(100, 100, 139, 100);
  graph::lineto(139, 119);
  graph::lineto(100, 119);
  graph::lineto(100, 100);
  graph::setfillstyle(graph::SOLID_FILL, 4);
}

// Room for a 4-byte header and 10 rows of 4 planes at 2 bytes each, 84 bytes in all, which fits an
// image 16 pixels wide and 10 high. A case that captures a larger image needs a larger buffer.
uint8_t g_image[4 + 10 * 4 * 2];

// The expected counts follow from each case's geometry. The scroll covers rows 0 to 9 and columns
// 0 to 19, so moving up by 2 copies 8 rows of 20 cells and blanks 2 rows. The clipped line runs
// from column 10 to 109 but is visible only to 49, which leaves 40 steps. Text at column 28 puts
// its glyphs at 28, 36 and 44; the third would end at 51, past the edge, so two are charged.
// Changing a coordinate means recounting.
const std::vector<ChargeCase>& Cases() {
  static const std::vector<ChargeCase> cases = {
      {"EgaMemoryRead", nullptr, [] { TheAdapter().Read(0); }, [] { return Cost(Work::kEgaMemoryRead); }},
      {"EgaMemoryWrite", nullptr, [] { TheAdapter().Write(0, 0xFF); }, [] { return Cost(Work::kEgaMemoryWrite); }},
      {"EgaRegisterIndexAndValue", nullptr,
       [] {
         // The first write selects the register and the second gives its value, so setting one
         // register costs two port writes.
         TheAdapter().WritePort(pc::kGraphicsIndexPort, pc::kBitMask);
         TheAdapter().WritePort(pc::kGraphicsDataPort, 0x0F);
       },
       [] { return Cost(Work::kEgaPortWrite, 2); }},
      {"KeyPoll", nullptr, [] { runtime::KeyHit(); }, [] { return Cost(Work::kKeyboardPoll); }},
      {"KeyRead", [] { pc::TheMachine().keyboard.Push({0x1E, 'a'}); }, [] { runtime::GetKey(); },
       [] { return Cost(Work::kKeyboardRead); }},
      {"GraphicsModeSetClearsTheWindowByTheWord", nullptr, [] { pc::SetVideoMode(pc::kEgaHighMode); },
       [] { return Cost(Work::kVideoModeSet) + Cost(Work::kVideoWordFill, 0x8000); }},
      {"ModeSetKeepingTheScreenClearsNothing", nullptr, [] { pc::SetVideoMode(0x80 | pc::kTextMode); },
       [] { return Cost(Work::kVideoModeSet); }},
      {"TextScrollMovesAndFillsItsCells", nullptr, [] { pc::ScrollUp(2, 0x07, 0, 0, 9, 19); },
       [] { return Cost(Work::kVideoBiosCall) + Cost(Work::kVideoWordCopy, 8 * 20) + Cost(Work::kVideoWordFill, 2 * 20); }},
      {"TeletypeInGraphicsDrawsAGlyph", [] { pc::SetVideoMode(pc::kEgaHighMode); },
       [] { pc::TeletypeOutput('A', 15); }, [] { return Cost(Work::kVideoBiosCall) + Cost(Work::kBiosGlyph); }},
      {"KitWriteShowsEveryCell", [] { g_window = Window(3, 10, 5, 5, true); },
       [] { textwin::WriteStringAt(g_window, 1, 2, textwin::kDefaultAttribute, "HELLO"); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitCellWrite, 5) + Cost(Work::kKitScreenCell, 5); }},
      {"KitWriteToAHiddenWindowStaysInMemory", [] { g_window = Window(3, 10, 5, 5, false); },
       [] { textwin::WriteStringAt(g_window, 1, 2, textwin::kDefaultAttribute, "HELLO"); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitCellWrite, 5); }},
      {"KitWriteShowsOnlyTheUncoveredCells",
       [] {
         // The cover is shown second and so lies on top, hiding columns 0 to 7 of the wider
         // window. Of the 20 letters written to row 0, all reach the window's memory but only 20 -
         // 8 = 12 reach the screen.
         g_window = Window(3, 20, 0, 0, true);
         g_cover = Window(3, 8, 0, 0, true);
       },
       [] { textwin::WriteStringAt(g_window, 0, 0, textwin::kDefaultAttribute, "ABCDEFGHIJKLMNOPQRST"); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitCellWrite, 20) + Cost(Work::kKitScreenCell, 12); }},
      {"KitShowSavesAndDrawsTheCells", [] { g_window = Window(3, 4, 2, 2, false); },
       [] { textwin::ShowWindow(g_window, false); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitScreenCell, 2 * 12); }},
      {"KitHideRestoresTheCells", [] { g_window = Window(3, 4, 2, 2, true); }, [] { textwin::HideWindow(g_window); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitScreenCell, 12); }},
      {"KitScrollMovesTheVirtualScreenAndShowsIt", [] { g_window = Window(3, 4, 2, 2, true); },
       [] { textwin::ScrollWindowUp(g_window, 1); },
       [] { return Cost(Work::kKitCall) + Cost(Work::kKitCellCopy, 12) + Cost(Work::kKitScreenCell, 12); }},
      {"ConsoleCharacters", nullptr, [] { runtime::PutString("abc"); },
       [] { return Cost(Work::kConsoleCharacter, 3); }},
      {"Line", EnterGraphics, [] { Line(10, 20, 109, 20); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kLineSetup) + Cost(Work::kLineStep, 100); }},
      {"ClippedLineStepsOnlyItsVisiblePixels", EnterNarrowViewport, [] { Line(10, 20, 109, 20); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kLineSetup) + Cost(Work::kLineStep, 40); }},
      {"LineOutsideTheViewportIsOnlySetUp", EnterNarrowViewport, [] { Line(60, 20, 100, 25); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kLineSetup); }},
      {"PutPixel", EnterGraphics, [] { graph::putpixel(5, 5, 15); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kPixel); }},
      {"PutPixelOutsideTheViewport", EnterNarrowViewport, [] { graph::putpixel(60, 5, 15); },
       [] { return Cost(Work::kGraphCall); }},
      {"FillpolySpansThenOutline", EnterGraphics,
       [] {
         // Columns 8 and 39 are the first pixel of byte 1 and the last of byte 4, so each span is
         // exactly four whole bytes with no partial ones at its ends.
         const int box[] = {8, 10, 39, 10, 39, 19, 8, 19};
         graph::fillpoly(4, box);
       },
       [] {
         // Rows 10 to 18 cross both upright edges, each span covering bytes 1 to 4;
         // the outline's edges step 32, 10, 32 and 10 pixels.
         return Cost(Work::kGraphCall) + Cost(Work::kPolygonCrossing, 2 * 9) + Cost(Work::kSpanSetup, 9) +
                Cost(Work::kSpanByte, 4 * 9) + Cost(Work::kLineSetup, 4) + Cost(Work::kLineStep, 84);
       }},
      {"FloodfillTestsEachSpanAndItsNeighbours", DrawBox, [] { graph::floodfill(120, 110, 15); },
       [] {
         // 18 rows of 38 pixels inside the outline; each row's pixels, the two
         // border pixels ending it and the rows above and below are tested.
         return Cost(Work::kGraphCall) + Cost(Work::kFloodSpan, 18) + Cost(Work::kFloodPixel, 18 * (3 * 38 + 2));
       }},
      {"Outtext", EnterGraphics, [] { graph::outtextxy(0, 0, "ABC"); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kGlyph, 3); }},
      {"OuttextLeavesOutTheClippedGlyph", EnterNarrowViewport, [] { graph::outtextxy(28, 0, "ABC"); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kGlyph, 2); }},
      {"GetImageBytesOfEachPlane", EnterGraphics, [] { graph::getimage(4, 0, 19, 9, g_image); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kImageByte, 10 * 4 * 2); }},
      {"PutImageBytesWithinTheViewport",
       [] {
         // Capturing belongs to the preparation, so only putimage is measured. Put at column 42,
         // the 16-pixel image would reach column 57; the viewport keeps 42 to 49, 8 pixels or one
         // image byte per plane and row.
         EnterNarrowViewport();
         graph::getimage(0, 0, 15, 9, g_image);
       },
       [] { graph::putimage(42, 0, g_image, graph::COPY_PUT); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kImageByte, 10 * 4 * 1); }},
      {"ClearDeviceFillsThePageByTheWord", EnterGraphics, [] { graph::cleardevice(); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kVideoWordFill, 350 * 80 / 2); }},
      {"ShowingAPageFlipsIt", EnterGraphics, [] { graph::setvisualpage(1); },
       [] { return Cost(Work::kGraphCall) + Cost(Work::kPageFlip); }},
  };
  return cases;
}

class IntegerCharges : public ::testing::TestWithParam<ChargeCase> {
 protected:
  // What the case's work charges on a fresh `model`.
  static int64_t Charged(pc::MachineModel model) {
    const ChargeCase& c = GetParam();
    pc::ResetMachine({.model = model}, nullptr);
    runtime::StartRuntime();
    textwin::ResetKit();
    if (c.prepare) c.prepare();
    const pc::Picoseconds before = pc::ChargedPicoseconds();
    c.work();
    return static_cast<int64_t>(pc::ChargedPicoseconds() - before);
  }
  void TearDown() override {
    graph::closegraph();
    textwin::ResetKit();
  }
};

TEST_P(IntegerCharges, ChargeThePeriodCodesPrimitivesOnce) {
  // Kept as a statement of its own: Charged puts the AT in force, and expected() must be priced
  // after that. As two arguments of one EXPECT_EQ their order of evaluation would be unspecified.
  const int64_t charged = Charged(pc::MachineModel::kAt);
  EXPECT_EQ(charged, GetParam().expected());
}

TEST_P(IntegerCharges, ChargeNothingOnTodaysComputer) { EXPECT_EQ(Charged(pc::MachineModel::kToday), 0); }

// GoogleTest builds the test names from these, so a case name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Work, IntegerCharges, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ChargeCase>& info) { return info.param.name; });

// Every piece of integer work takes time on a period machine, so none of the
// cases above can pass by charging nothing.
TEST(IntegerWorkCosts, EveryPieceCostsTimeOnEveryPeriodMachineAndNothingToday) {
  for (const pc::MachineModelInfo& info : pc::MachineModels()) {
    // Takes the costs straight from the model's table, without resetting the machine or running
    // any work.
    const auto costs = pc::SlotCosts(info.model);
    for (size_t slot = 0; slot < pc::kWorkCount; ++slot) {
      if (pc::IsPeriodMachine(info.model)) {
        EXPECT_GT(costs[slot], 0) << info.name << " slot " << slot;
      } else {
        EXPECT_EQ(costs[slot], 0) << info.name << " slot " << slot;
      }
    }
  }
}

}  // namespace
