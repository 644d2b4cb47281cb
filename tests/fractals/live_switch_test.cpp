// Enter and Escape while a figure is drawn, with and without a coprocessor,
// and the same drawing under emulation as on the coprocessor.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "arith/arithmetic_mode.h"
#include "arith/timed_run.h"
#include "demoscreen/graphics_state.h"
#include "figure_harness.h"
#include "fractals/dragon.h"
#include "fractals/fern.h"
#include "fractals/hilbert.h"
#include "fractals/tree.h"

namespace fractals_test {
namespace {

// A figure's drawing as (x0, y0, x1, y1, colour) records; a point has x1 = y1 = 0.
struct Mark {
  // The poll count tells which marks came after a key. SameGeometry leaves it out, as it does the
  // colour.
  int x0, y0, x1, y1, colour, polls;
};

// One row of the table that each LiveSwitch test runs through. The poll for Enter must have marks
// on both sides of it, or the tests could not tell a switch from a drawing in one colour set.
struct FigureCase {
  const char* name;
  void (*run)();
  bool points;                               // the fern plots points, the others lines
  std::map<int, int> coprocessor_to_emulation;  // colour sets
  int enter_poll;                            // a poll in the middle of the drawing
};

std::vector<Mark> Drawing(const FigureCase& c) {
  std::vector<Mark> marks;
  if (c.points) {
    for (const DrawnPoint& p : FigureHarness::Points()) marks.push_back({p.x, p.y, 0, 0, p.colour, p.polls});
  } else {
    for (const DrawnLine& l : FigureHarness::Lines()) marks.push_back({l.x0, l.y0, l.x1, l.y1, l.colour, l.polls});
  }
  return marks;
}

bool SameGeometry(const std::vector<Mark>& a, const std::vector<Mark>& b) {
  // The form with both end iterators also compares the lengths, so a drawing cut short is not
  // equal to the full one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Mark& m, const Mark& n) {
    return m.x0 == n.x0 && m.y0 == n.y0 && m.x1 == n.x1 && m.y1 == n.y1;
  });
}

// FigureHarness is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class LiveSwitch : public FigureHarness, public ::testing::WithParamInterface<FigureCase> {
 protected:
  // Draws the figure undisturbed as the reference. It empties the records but leaves the machine
  // and the poll count as they are, so a test calls StartMachine before its second drawing.
  std::vector<Mark> Complete() {
    GetParam().run();
    std::vector<Mark> marks = Drawing(GetParam());
    ClearDrawing();
    return marks;
  }
  // The lookup throws for a colour that is not in the map, so an unexpected colour fails the test.
  int Emulated(int colour) const { return GetParam().coprocessor_to_emulation.at(colour); }
};

TEST_P(LiveSwitch, EmulationDrawsTheSameFigureWithoutFixingUpASite) {
  const std::vector<Mark> coprocessor = Complete();
  StartMachine(true);
  // Has to follow StartMachine, which sets up a new program state with the coprocessor.
  UseEmulation();
  GetParam().run();
  const std::vector<Mark> emulation = Drawing(GetParam());
  EXPECT_EQ(FixupLog.head, nullptr) << "no site ran natively";
  ASSERT_TRUE(SameGeometry(coprocessor, emulation));
  for (size_t i = 0; i < emulation.size(); ++i) ASSERT_EQ(emulation[i].colour, Emulated(coprocessor[i].colour)) << i;
}

TEST_P(LiveSwitch, EnterRecoloursOnlyWhatFollowsAndSwitchesToEmulation) {
  const std::vector<Mark> unswitched = Complete();
  StartMachine(true);
  PressAfterPolls(GetParam().enter_poll, kEnter);
  GetParam().run();
  const std::vector<Mark> switched = Drawing(GetParam());
  ASSERT_TRUE(SameGeometry(unswitched, switched));
  size_t changed = 0;
  for (size_t i = 0; i < switched.size(); ++i) {
    const bool after = switched[i].polls >= GetParam().enter_poll;
    ASSERT_EQ(switched[i].colour, after ? Emulated(unswitched[i].colour) : unswitched[i].colour) << i;
    changed += after;
  }
  EXPECT_GT(changed, 0u);
  EXPECT_LT(changed, switched.size());
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(FixupLog.head, nullptr) << "no site ran natively after the switch";
  EXPECT_EQ(demoscreen::ModeToggled, 1);
  EXPECT_EQ(Waits(), 1) << "the end screen still waits";
}

TEST_P(LiveSwitch, EnterTwiceSwitchesBackToTheCoprocessor) {
  const std::vector<Mark> unswitched = Complete();
  StartMachine(true);
  PressAfterPolls(GetParam().enter_poll, kEnter);
  PressAfterPolls(GetParam().enter_poll + 20, kEnter);
  GetParam().run();
  const std::vector<Mark> switched = Drawing(GetParam());
  ASSERT_TRUE(SameGeometry(unswitched, switched));
  EXPECT_EQ(switched.back().colour, unswitched.back().colour);
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_NE(FixupLog.head, nullptr) << "the sites fixed up again on the next steps";
  EXPECT_EQ(demoscreen::ModeToggled, 1);
}

TEST_P(LiveSwitch, EscapeEndsTheDrawingWithoutTheEndScreen) {
  const std::vector<Mark> complete = Complete();
  StartMachine(true);
  PressAfterPolls(GetParam().enter_poll, kEscape);
  GetParam().run();
  std::vector<Mark> stopped = Drawing(GetParam());
  EXPECT_EQ(CalcAbort, 1);
  EXPECT_EQ(Waits(), 0);
  EXPECT_LT(stopped.size(), complete.size());
  // Calls already under way may still draw after Escape is read, and those marks need not match
  // the start of the figure. They are dropped before the comparison, but they count in the size
  // check above.
  std::erase_if(stopped, [&](const Mark& m) { return m.polls >= GetParam().enter_poll; });
  EXPECT_TRUE(SameGeometry(stopped, std::vector<Mark>(complete.begin(), complete.begin() + stopped.size())))
      << "before Escape the drawing is the start of the figure";
}

TEST_P(LiveSwitch, WithoutACoprocessorEnterDoesNothing) {
  StartMachine(false);
  const std::vector<Mark> plain = Complete();
  StartMachine(false);
  PressAfterPolls(GetParam().enter_poll, kEnter);
  GetParam().run();
  const std::vector<Mark> pressed = Drawing(GetParam());
  ASSERT_TRUE(SameGeometry(plain, pressed));
  for (size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(pressed[i].colour, plain[i].colour);
  std::set<int> emulation_set;
  for (const auto& [coprocessor, emulation] : GetParam().coprocessor_to_emulation) emulation_set.insert(emulation);
  for (const Mark& m : plain) ASSERT_TRUE(emulation_set.count(m.colour)) << m.colour;
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(demoscreen::ModeToggled, 0);
}

using Escape = FigureHarness;

TEST_F(Escape, DuringTheFirstSubtreeTheSecondIsSkipped) {
  PressAfterPolls(300, kEscape);
  fractals::RunTreeDemonstration();
  // The sum fits one poll for each branch, with the trunk as the extra line.
  EXPECT_EQ(Lines().size(), 1u + 300) << "the trunk and the branches grown before the poll that read Escape";
}

TEST_F(Escape, HilbertCallsUnderWayFinishTheirOwnSegments) {
  PressAfterPolls(200, kEscape);
  fractals::RunHilbertDemonstration();
  const auto after = std::count_if(Lines().begin(), Lines().end(), [](const DrawnLine& l) { return l.polls >= 200; });
  EXPECT_GE(after, 3) << "the call that read Escape draws its three segments";
  // A Hilbert curve of order 6 joins 4^6 = 4096 points with 4095 segments, so fewer means that the
  // recursion was cut short.
  EXPECT_LT(Lines().size(), 4095u);
  // The level must stand at 6 even when the recursion was broken off.
  EXPECT_EQ(fractals::HilbertLevel, 6);
}

TEST_F(Escape, DuringTheFirstDragonTheSecondIsSkippedButItsColourIsTaken) {
  PressAfterPolls(1000, kEscape);
  fractals::RunDragonDemonstration();
  EXPECT_EQ(Lines().size(), 1000u);
  EXPECT_TRUE(std::all_of(Lines().begin(), Lines().end(), [](const DrawnLine& l) { return l.colour == 12; }));
  EXPECT_EQ(demoscreen::BannerColour, 3);
}

// Each map pairs a coprocessor colour with its emulation colour: the tree's trunk goes from 6 to 4
// and its leaves from 10 to 14. The last number is the poll for the key; 20 polls after it must
// still lie within the drawing, because one test presses Enter again there.
INSTANTIATE_TEST_SUITE_P(
    Figures, LiveSwitch,
    ::testing::Values(FigureCase{"tree", &fractals::RunTreeDemonstration, false, {{6, 4}, {10, 14}}, 700},
                      FigureCase{"fern", &fractals::RunFernDemonstration, true, {{10, 12}}, 4000},
                      FigureCase{"dragon", &fractals::RunDragonDemonstration, false, {{12, 4}, {3, 9}}, 3000},
                      FigureCase{"hilbert", &fractals::RunHilbertDemonstration, false, {{14, 15}}, 600}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fractals_test
