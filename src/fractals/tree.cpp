#include "fractals/tree.h"

#include "arith/timed_run.h"
#include "demoscreen/banners.h"
#include "demoscreen/graphics_state.h"
#include "fractals/demonstration_numbers.h"
#include "fractals/drawing_keys.h"
#include "fractals/figure_pen.h"
#include "fractals/figure_run.h"
#include "fractals/thick_line.h"
#include "fractals/tree_steps.h"
#include "platform/fpu/site.h"

namespace fractals {

namespace {
using fpu::Float32;
using fpu::Float32Of;

constexpr int16_t kBaseX = 0, kBaseY = -235, kTrunkTopY = -155;
constexpr Float32 kTrunkLength = Float32Of(80.0f);
constexpr Float32 kTrunkWidth = Float32Of(20.0f);
constexpr Float32 kLeftExponent = Float32Of(2.0f);
constexpr Float32 kRightExponent = Float32Of(2.1f);
constexpr Float32 kLeftAngle = Float32Of(20.0f);
constexpr Float32 kRightAngle = Float32Of(25.0f);
constexpr int16_t kDepth = 10;
// Compared with the depth already lowered by one, so the last three of the ten levels get the leaf
// colour.
constexpr int16_t kLeafDepth = 3;  // branches below it are leaves
constexpr int kBackground = 9;

struct TreeColours {
  uint8_t branches, leaves;
};
constexpr TreeColours kCoprocessorColours{6, 10};
constexpr TreeColours kEmulationColours{4, 14};

TreeColours g_colours = kEmulationColours;
TreeFactors g_factors;

FPU_SITE(TreeSetupSite, ComputeTreeSetup, TreeSetup(Float32, Float32, Float32));
FPU_SITE(GrowBranchSite, GrowBranch, GrownBranch(const BranchStart&));
FPU_SITE(ForkSite, TurnForFork, ChildSize(const Fork&));

void UseColours(const TreeColours& colours) {
  g_colours = colours;
  demoscreen::BannerColour = colours.leaves;
}

void SwitchColours() {
  // The branch colour alone tells the two sets apart, 6 against 4.
  UseColours(g_colours.branches == kCoprocessorColours.branches ? kEmulationColours : kCoprocessorColours);
}

void Branch(const BranchStart& branch, Float32 angle, int16_t depth);

// Turns for the fork and grows the child there.
void GrowChild(const Fork& fork, int16_t depth) {
  // The fork step leaves the turtle's heading set for the child, so nothing may move or turn the
  // turtle between it and Branch. The angle is handed down unchanged: the left subtree forks by 20
  // degrees throughout, the right one by 25.
  const ChildSize child = ForkSite(fork);
  Branch(BranchStart{fork.end_x, fork.end_y, child.width, child.length}, fork.angle, depth);
}

Fork LeftFork(const BranchStart& branch, Float32 end_x, Float32 end_y, Float32 angle) {
  return Fork{branch.x, branch.y, end_x, end_y, angle, +1, branch.width, branch.length,
              g_factors.width_left, g_factors.length_left};
}

Fork RightFork(const BranchStart& branch, Float32 end_x, Float32 end_y, Float32 angle) {
  return Fork{branch.x, branch.y, end_x, end_y, angle, -1, branch.width, branch.length,
              g_factors.width_right, g_factors.length_right};
}

void Branch(const BranchStart& branch, Float32 angle, int16_t depth) {
  if (CalcAbort) return;
  PollDrawingKeys(&SwitchColours);
  const GrownBranch grown = GrowBranchSite(branch);
  // Set anew for each branch, since the subtree drawn before it left its own width behind.
  PenWidth = grown.pen_width;
  const int16_t d = static_cast<int16_t>(depth - 1);
  Pen.line(grown.x0, grown.y0, grown.x1, grown.y1, d < kLeafDepth ? g_colours.leaves : g_colours.branches);
  if (d <= 0) return;
  // The end point comes from the local copy, because growing the left subtree moves the turtle
  // away before the right fork is made.
  GrowChild(LeftFork(branch, grown.end_x, grown.end_y, angle), d);
  GrowChild(RightFork(branch, grown.end_x, grown.end_y, angle), d);
}
}  // namespace

void RunTreeDemonstration() {
  const TreeSetup setup = TreeSetupSite(kLeftExponent, kRightExponent, kTrunkWidth);
  g_factors = setup.factors;
  PenWidth = setup.trunk_pen_width;
  EnterFigureGraphics(kBackground);
  UseColours(demoscreen::UsesCoprocessorColours() ? kCoprocessorColours : kEmulationColours);
  demoscreen::ShowStartLines();
  StartFigureTiming();
  Pen.line(kBaseX, kBaseY, kBaseX, kTrunkTopY, g_colours.branches);
  const BranchStart trunk{Float32Of(0.0f), Float32Of(-235.0f), kTrunkWidth, kTrunkLength};
  const Float32 top_x = Float32Of(0.0f), top_y = Float32Of(-155.0f);
  GrowChild(LeftFork(trunk, top_x, top_y, kLeftAngle), kDepth);
  if (!CalcAbort) GrowChild(RightFork(trunk, top_x, top_y, kRightAngle), kDepth);
  EndFigure(kTreeDemonstration);
}

}  // namespace fractals
