#include "earthmoon/engine/engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "earthmoon/engine/drum_routines.h"
#include "earthmoon/engine/projection.h"
#include "earthmoon/engine/solid_routines.h"
#include "graphics_fixture.h"
#include "platform/fpu/bit_cast.h"

namespace {

using earthmoon::CameraPoint;
using earthmoon::ModelPoint;
using earthmoon::ScreenPoint;
using earthmoon::SolidFace;
using earthmoon::View;
using earthmoon_test::CountColour;
using earthmoon_test::GraphicsTest;
using earthmoon_test::Pixel;
using fpu::Float32Of;
using Native = fpu::Native;
using Emulated = fpu::Emulated;

CameraPoint Camera(float x, float y, float z) {
  return CameraPoint{fpu::Float32{fpu::BitCast<uint32_t>(x)}, fpu::Float32{fpu::BitCast<uint32_t>(y)},
                     fpu::Float32{fpu::BitCast<uint32_t>(z)}};
}
float AsFloat(fpu::Float32 v) { return fpu::BitCast<float>(v.bits); }
double AsDouble(fpu::Real<Native> v) { return fpu::BitCast<double>(v.ToFloat64().bits); }

// The fixture has reset the view, so only the distance is set here. SetRotation must follow before
// a point is projected.
void CentredView() {
  View().tz = Float32Of(-850.0f);
  earthmoon::SetRotation();
}

template <class P>
class Projection : public GraphicsTest {};
using Policies = ::testing::Types<Native, Emulated>;
// Each test of the suite runs once with Native and once with Emulated, against the same expected
// numbers.
TYPED_TEST_SUITE(Projection, Policies);

TYPED_TEST(Projection, ModelXOf100LandsOnPixel432AndTheOriginOn319By174) {
  CentredView();
  earthmoon::routines::ProjectModelPoint<TypeParam>(ModelPoint{100, 0, 0});
  // 100 model units at a distance of 850 move the point about 113 pixels to the right, from 319.1
  // to 432.01.
  EXPECT_NEAR(AsFloat(View().sx), 432.01f, 0.01f);
  EXPECT_EQ(earthmoon::routines::PixelOf<TypeParam>(View().sx), 432);
  // A tolerance of zero asks for the exact value: the point has no depth of its own, so its camera
  // depth is tz alone.
  EXPECT_NEAR(AsFloat(View().Z), -850.0f, 0.0f);
  earthmoon::routines::ProjectModelPoint<TypeParam>(ModelPoint{0, 0, 0});
  EXPECT_NEAR(AsFloat(View().sx), 319.1f, 0.05f);
  EXPECT_NEAR(AsFloat(View().sy), 174.2f, 0.05f);
  EXPECT_EQ(earthmoon::routines::PixelOf<TypeParam>(View().sx), 319);
  EXPECT_EQ(earthmoon::routines::PixelOf<TypeParam>(View().sy), 174);
}

// Screen rows count downward, so a point higher in the model must land in a row below 174, the row
// of the origin.
TYPED_TEST(Projection, ModelYUpIsScreenUp) {
  CentredView();
  earthmoon::routines::ProjectModelPoint<TypeParam>(ModelPoint{0, 100, 0});
  EXPECT_LT(earthmoon::routines::PixelOf<TypeParam>(View().sy), 174);
}

TEST(PixelOf, TruncatesTowardZero) {
  // Rounding down would give -1 here, which would move points just left of or above the screen's
  // edge by a pixel.
  EXPECT_EQ(earthmoon::routines::PixelOf<Native>(Float32Of(-0.9f)), 0);
  EXPECT_EQ(earthmoon::routines::PixelOf<Emulated>(Float32Of(-0.9f)), 0);
  EXPECT_EQ(earthmoon::routines::PixelOf<Native>(Float32Of(12.99f)), 12);
  EXPECT_EQ(earthmoon::routines::PixelOf<Emulated>(Float32Of(-7.5f)), -7);
}

TEST(TripleProduct, IsTheDeterminantOfTheRows) {
  const auto t = earthmoon::routines::TripleProduct<Native>(Camera(1, 2, 3), Camera(4, 5, 6), Camera(7, 8, 10));
  // By the first row: 1 * (50 - 48) - 2 * (40 - 42) + 3 * (32 - 35) = 2 + 4 - 9 = -3.
  EXPECT_EQ(AsDouble(t), -3.0);
  EXPECT_EQ(AsDouble(earthmoon::routines::TripleProduct<Native>(Camera(1, 0, 0), Camera(0, 1, 0), Camera(0, 0, -100))),
            -100.0);
}

// A product just above -100 that rounds to -100 as a float: the comparison
// sees the unrounded value.
TEST(TripleProduct, IsNotRoundedBeforeTheComparison) {
  const CameraPoint a = Camera(1, 0, 0x1p-20f), b = Camera(0, 1, 0), c = Camera(-1, 0, -100);
  for (auto t : {earthmoon::routines::TripleProduct<Native>(a, b, c)}) {
    EXPECT_GT(AsDouble(t), -100.0);
    EXPECT_EQ(AsFloat(t.ToFloat32()), -100.0f);
    EXPECT_FALSE(earthmoon::routines::DrumThresholdPassed<Native>(t));
  }
  EXPECT_FALSE(
      earthmoon::routines::DrumThresholdPassed<Emulated>(earthmoon::routines::TripleProduct<Emulated>(a, b, c)));
}

// At exactly -100 a filled face is rejected and a drum part accepted, so the two comparisons must
// not be merged into one.
TEST(Thresholds, FacesNeedBelowMinus100AndDrumPartsAtMost) {
  const auto at = [](float z) {
    return earthmoon::routines::TripleProduct<Emulated>(Camera(1, 0, 0), Camera(0, 1, 0), Camera(0, 0, z));
  };
  EXPECT_FALSE(earthmoon::routines::FaceThresholdPassed<Emulated>(at(-100)));
  EXPECT_TRUE(earthmoon::routines::DrumThresholdPassed<Emulated>(at(-100)));
  EXPECT_TRUE(earthmoon::routines::FaceThresholdPassed<Emulated>(at(-100.5f)));
  EXPECT_FALSE(earthmoon::routines::DrumThresholdPassed<Emulated>(at(-99.5f)));
  // Comparisons with NaN are false, so neither part is drawn. A threshold written as the negation
  // of the opposite comparison would let NaN through.
  const auto nan = earthmoon::routines::TripleProduct<Emulated>(Camera(1, 0, 0), Camera(0, 1, 0), Camera(0, 0, NAN));
  EXPECT_FALSE(earthmoon::routines::FaceThresholdPassed<Emulated>(nan));
  EXPECT_FALSE(earthmoon::routines::DrumThresholdPassed<Emulated>(nan));
}

// One triangle on the screen whose first three camera points give T = z.
class FaceDrawing : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    View().LineColour = 14;
    View().FillColour = 1;
    View().EraseColour = 8;
    // The fractions check the truncation to pixels: 100.5 becomes column 100 and 200.9 becomes row
    // 200. The seed at (150, 130) lies inside the triangle, where a fill has to start.
    screen_ = {ScreenPoint{Float32Of(100.5f), Float32Of(100.0f)}, ScreenPoint{Float32Of(200.0f), Float32Of(100.0f)},
               ScreenPoint{Float32Of(150.0f), Float32Of(200.9f)}};
    seeds_ = {ScreenPoint{Float32Of(150.0f), Float32Of(130.0f)}};
  }
  // The product takes the face's points in reverse, third, second, first. The rows are then (1, 0,
  // 0), (0, 1, 0) and (0, 0, z), whose determinant is z.
  void WithProduct(float z) { camera_ = {Camera(0, 0, z), Camera(0, 1, 0), Camera(1, 0, 0)}; }

  const SolidFace face_{3, {0, 1, 2}, {0, 0, 0}};
  std::array<CameraPoint, 3> camera_{};
  std::array<ScreenPoint, 3> screen_{};
  std::array<ScreenPoint, 1> seeds_{};
};

TEST_F(FaceDrawing, FilledFaceAtExactlyMinus100IsNotDrawn) {
  WithProduct(-100);
  earthmoon::routines::DrawFilledFaceIfVisible<Emulated>(face_, 0, camera_, screen_, seeds_);
  // All 224000 pixels stay black, so neither the outline nor the erase pass has touched the
  // screen.
  EXPECT_EQ(CountColour(0), 640 * 350);
}

TEST_F(FaceDrawing, FilledFaceBelowMinus100IsOutlinedAndFilled) {
  WithProduct(-101);
  earthmoon::routines::DrawFilledFaceIfVisible<Native>(face_, 0, camera_, screen_, seeds_);
  EXPECT_EQ(Pixel(100, 100), 14);  // truncated corner
  EXPECT_EQ(Pixel(150, 200), 14);
  EXPECT_EQ(Pixel(150, 130), 1);
  EXPECT_EQ(CountColour(8), 0);  // the erase pass is painted over
  // The triangle has a base and a height of about 100 pixels, an area near 5000, so 3000 shows
  // that the fill spread and did not stay near its seed.
  EXPECT_GT(CountColour(1), 3000);
}

// The same product of -100 that keeps a filled face off the screen still draws an outlined one; at
// zero, where the face is seen edge on, nothing is drawn.
TEST_F(FaceDrawing, OutlineModeDrawsFromMinus100UpToZero) {
  WithProduct(-100);
  earthmoon::routines::DrawFaceIfVisible<Native>(face_, camera_, screen_);
  EXPECT_EQ(Pixel(150, 100), 14);
  EXPECT_EQ(Pixel(150, 130), 0);  // not filled
  graph::cleardevice();
  WithProduct(0);
  earthmoon::routines::DrawFaceIfVisible<Emulated>(face_, camera_, screen_);
  EXPECT_EQ(CountColour(0), 640 * 350);
}

TEST_F(FaceDrawing, FillRepaintsWhatWasInsideTheFace) {
  // In row 120 the face spans about columns 110 to 190, so this line lies wholly inside. It has
  // the colour of the outline, and still neither it nor the area beside it may keep its old
  // colour.
  graph::setcolor(14);
  graph::moveto(120, 120);
  graph::lineto(180, 120);  // a line in the line colour inside the face
  WithProduct(-500);
  earthmoon::routines::DrawFilledFaceIfVisible<Native>(face_, 0, camera_, screen_, seeds_);
  EXPECT_EQ(Pixel(150, 120), 1);
  EXPECT_EQ(Pixel(150, 125), 1);
}

// Ring points 0 and 1 of both rings make side 0; T = z.
class DrumSides : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    View().LineColour = 15;
    auto& rings = earthmoon::Rings();
    const ScreenPoint corners[4] = {{Float32Of(10.0f), Float32Of(10.0f)},
                                    {Float32Of(50.0f), Float32Of(10.0f)},
                                    {Float32Of(50.0f), Float32Of(40.0f)},
                                    {Float32Of(10.0f), Float32Of(40.0f)}};
    // The corners run round the rectangle: along ring R1 from point 0 to 1, then back along R2
    // from 1 to 0.
    rings.R1.screen[0] = corners[0];
    rings.R1.screen[1] = corners[1];
    rings.R2.screen[1] = corners[2];
    rings.R2.screen[0] = corners[3];
  }
  // The side's product is formed from R2 point 1, R1 point 1 and R1 point 0, in that order, which
  // again makes it equal to z.
  void WithProduct(float z) {
    auto& rings = earthmoon::Rings();
    rings.R2.camera[1] = Camera(1, 0, 0);
    rings.R1.camera[1] = Camera(0, 1, 0);
    rings.R1.camera[0] = Camera(0, 0, z);
  }
};

TEST_F(DrumSides, SideAtExactlyMinus100IsDrawn) {
  WithProduct(-100);
  earthmoon::routines::DrawDrumSide<Emulated>(0, 1);
  EXPECT_EQ(Pixel(30, 10), 15);
  EXPECT_EQ(Pixel(50, 25), 15);
  EXPECT_EQ(Pixel(30, 25), 0);
  // Two horizontal edges of 41 pixels, columns 10 to 50, and two vertical ones of 29, rows 11 to
  // 39, since the corners are already counted.
  EXPECT_EQ(CountColour(15), 2 * 41 + 2 * 29);
}

TEST_F(DrumSides, SideAboveMinus100IsNot) {
  WithProduct(-99.75f);
  earthmoon::routines::DrawDrumSide<Native>(0, 1);
  EXPECT_EQ(CountColour(15), 0);
}

// The drum seen end-on along its axis: one cap faces the viewer.
class DrumSeenEndOn : public GraphicsTest {
 protected:
  // The base SetUp clears the view, so it runs first, and SetRotation runs last, when the angle is
  // in place.
  void SetUp() override {
    GraphicsTest::SetUp();
    View().a1 = fpu::Float64Of(1.5707963267948966);  // model +x toward the viewer after the mirror
    View().tz = Float32Of(-850.0f);
    View().LineColour = 14;
    View().FillColour = 2;
    View().EraseColour = 8;
    View().cx = Float32Of(0.0f);
    earthmoon::SetRotation();
  }
};

TEST_F(DrumSeenEndOn, CapIsFilledWhateverFillFaces) {
  // FillFaces chooses between filled and outlined faces for solids, but the drum's cap must come
  // out filled with either value.
  for (uint8_t fill_faces : {0, 1}) {
    graph::cleardevice();
    View().FillFaces = fill_faces;
    earthmoon::DrawDrum(Float32Of(66.0f), Float32Of(30.0f));
    EXPECT_EQ(Pixel(319, 174), 2) << int(fill_faces);
    EXPECT_GT(CountColour(14), 100);
    EXPECT_EQ(CountColour(8), 0);
  }
}

TEST_F(DrumSeenEndOn, BothPathsDrawTheSamePixelsAndRings) {
  earthmoon::routines::DrawDrum<Native>(Float32Of(66.0f), Float32Of(30.0f));
  // The rings are copied by value because the second drawing writes its points into the same
  // shared Rings().
  const earthmoon::DrumRings native = earthmoon::Rings();
  std::vector<int> native_pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) native_pixels.push_back(Pixel(x, y));
  graph::cleardevice();
  earthmoon::routines::DrawDrum<Emulated>(Float32Of(66.0f), Float32Of(30.0f));
  for (int k = 0; k < earthmoon::kRingPoints; ++k) {
    // Coordinates are compared for equality, without a tolerance: both arithmetics must give
    // identical results, not just the same pixels.
    EXPECT_EQ(native.R1.camera[k].z, earthmoon::Rings().R1.camera[k].z) << k;
    EXPECT_EQ(native.R2.screen[k].x, earthmoon::Rings().R2.screen[k].x) << k;
  }
  std::vector<int> emulated_pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) emulated_pixels.push_back(Pixel(x, y));
  EXPECT_EQ(native_pixels, emulated_pixels);
}

// A tetrahedron-like solid whose face 0 faces away and face 1 the viewer.
const std::array<ModelPoint, 4> kWedgeVertices{{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}, {0, 0, 100}}};
const std::array<SolidFace, 2> kWedgeFaces{{
    {3, {0, 1, 2}, {20, 20, 0}},  // z = 0 plane, one winding
    {3, {0, 2, 1}, {20, 20, 0}},  // the same plane, the other winding
}};

// The two faces share one plane with opposite windings, so for any view that is not edge on, one
// of them is a back face.
TEST_F(GraphicsTest, WireframeDrawsBackFacesAndOutlineModeDoesNot) {
  View().tz = Float32Of(-850.0f);
  View().LineColour = 15;
  earthmoon::SetRotation();
  earthmoon::SolidModel<4, 2> wedge{kWedgeVertices, kWedgeFaces};
  earthmoon::Solid solid = wedge.AsSolid();
  View().FillFaces = 0;
  earthmoon::DrawSolid(solid);
  const int one_face = CountColour(15);
  EXPECT_GT(one_face, 0);
  graph::cleardevice();
  earthmoon::DrawSolidWireframe(solid);
  EXPECT_EQ(CountColour(15), one_face);  // both windings outline the same triangle
  const auto t0 = earthmoon::routines::TripleProduct<Native>(solid.camera[2], solid.camera[1], solid.camera[0]);
  const auto t1 = earthmoon::routines::TripleProduct<Native>(solid.camera[1], solid.camera[2], solid.camera[0]);
  // Swapping two rows of a determinant changes its sign, so the products of the two windings have
  // opposite signs.
  EXPECT_LT(AsDouble(t0) * AsDouble(t1), 0.0);  // one of them is a back face
}

}  // namespace
