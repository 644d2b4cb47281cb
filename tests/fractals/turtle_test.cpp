#include "fractals/turtle.h"

#include <gtest/gtest.h>

#include <string>

#include "arith/arithmetic_mode.h"
#include "figure_harness.h"
#include "platform/fpu/bit_cast.h"

namespace fractals_test {
namespace {

using fpu::Float32;

Float32 F(float value) { return Float32{fpu::BitCast<uint32_t>(value)}; }
float Value(Float32 value) { return fpu::BitCast<float>(value.bits); }

struct DirectionCase {
  float x1, y1, x2, y2, heading;
};

class DirectionOfTest : public FigureHarness, public ::testing::WithParamInterface<DirectionCase> {};

// The slope alone gives -90 to 90, and 180 is added when x decreases: from (1, 0) to (0, 1) it is
// -45 + 180 = 135. A vertical line has no slope, so it gets 90 when y rises and 270 otherwise,
// which covers two equal points.
TEST_P(DirectionOfTest, GivesTheHeadingInMinus90To270) {
  const DirectionCase& c = GetParam();
  const float coprocessor = Value(fractals::DirectionOf(F(c.x1), F(c.y1), F(c.x2), F(c.y2)));
  EXPECT_FLOAT_EQ(coprocessor, c.heading);
  // The first result must be taken before this switch, as it is the reference for the second.
  UseEmulation();
  EXPECT_EQ(Value(fractals::DirectionOf(F(c.x1), F(c.y1), F(c.x2), F(c.y2))), coprocessor) << "same bits emulated";
}

INSTANTIATE_TEST_SUITE_P(Headings, DirectionOfTest,
                         ::testing::Values(DirectionCase{0, -235, 0, -155, 90.0f},  // straight up
                                           DirectionCase{0, 0, 0, -1, 270.0f},      // straight down
                                           DirectionCase{3, 3, 3, 3, 270.0f},       // no direction at all
                                           DirectionCase{1, 0, 0, 1, 135.0f},       // leftwards: +180
                                           DirectionCase{0, 0, 1, -1, -45.0f},      // not reduced to 0-360
                                           DirectionCase{0, 0, -2, -2, 225.0f},
                                           DirectionCase{5, 5, 10, 5, 0.0f}));

TEST_F(FigureHarness, ForwardMovesAlongTheHeadingAndTurnAddsDegrees) {
  fractals::Turtle = {F(0.0f), F(-235.0f), F(80.0f), F(80.0f)};
  fractals::TurtleTurn(F(10.0f));
  EXPECT_EQ(Value(fractals::Turtle.Heading), 90.0f);
  fractals::TurtleForward();
  EXPECT_NEAR(Value(fractals::Turtle.x), 0.0f, 1e-5f) << "0.017453292 is a little below pi / 180";
  EXPECT_EQ(Value(fractals::Turtle.y), -155.0f);
  fractals::Turtle.Heading = F(110.0f);
  // The step is about 63.50: at 110 degrees x changes by 63.50 * -0.342 = -21.72 and y by 63.50 *
  // 0.940 = 59.67, from -155 to -95.33.
  fractals::Turtle.StepLength = F(80.0f * 0.7937005f);
  fractals::Turtle.x = F(0.0f);
  fractals::Turtle.y = F(-155.0f);
  fractals::TurtleForward();
  EXPECT_NEAR(Value(fractals::Turtle.x), -21.72f, 0.01f);
  EXPECT_NEAR(Value(fractals::Turtle.y), -95.33f, 0.01f);
}

}  // namespace
}  // namespace fractals_test
