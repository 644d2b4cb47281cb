// The model's drawing order: HullA first exactly when the order test says
// the viewer sees its inner side, which is when HullA is the farther hull.
#include "earthmoon/draw_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "earthmoon/engine/engine.h"
#include "earthmoon/model.h"
#include "earthmoon/pose.h"
#include "graphics_fixture.h"
#include "platform/fpu/bit_cast.h"

namespace {

using earthmoon::View;
using earthmoon_test::GraphicsTest;

// Every pose the demonstration draws keeps HullA the farther hull; two
// turned poses show HullB behind.
struct PoseRef {
  const char* table;
  int index;
};

// The list holds 17 tumble poses, 10 flight poses and 2 turned ones, 29 in all, so that both
// answers of the order test occur.
std::vector<PoseRef> AllPoses() {
  std::vector<PoseRef> poses;
  for (int i = 0; i < 17; ++i) poses.push_back({"tumble", i});
  for (int i = 0; i < 10; ++i) poses.push_back({"flight", i});
  poses.push_back({"turned", 0});
  poses.push_back({"turned", 1});
  return poses;
}

// Both turned poses start from tumble pose 4 and replace only the angles a1 and a3. SetRotation
// comes last because it works from the angles in the view state; without it the previous pose's
// rotation would stay in force.
void Load(PoseRef pose) {
  const std::string table = pose.table;
  if (table == "turned") {
    earthmoon::LoadPose(earthmoon::TumblePoses(), 4);
    View().a1 = pose.index == 0 ? fpu::Float64Of(3.0) : fpu::Float64Of(0.4);
    View().a3 = pose.index == 0 ? fpu::Float64Of(-0.3) : fpu::Float64Of(2.9);
  } else {
    earthmoon::LoadPose(table == "flight" ? earthmoon::FlightPoses() : earthmoon::TumblePoses(), pose.index);
  }
  earthmoon::SetRotation();
}

bool OrderTest() {
  earthmoon::CameraQuad camera;
  earthmoon::TransformQuad(earthmoon::OrderQuad, camera);
  return earthmoon::QuadFacesViewer(camera);
}

double MeanDepth(earthmoon::Solid& solid) {
  earthmoon::TransformSolid(solid);
  double sum = 0;
  for (const earthmoon::CameraPoint& p : solid.camera) sum += fpu::BitCast<float>(p.z.bits);
  return sum / static_cast<double>(solid.camera.size());
}

std::vector<int> PagePixels() {
  std::vector<int> pixels;
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) pixels.push_back(earthmoon_test::Pixel(x, y));
  return pixels;
}

std::vector<int> DrawnInOrder(bool hull_a_first) {
  graph::cleardevice();
  earthmoon::Solid& first = hull_a_first ? earthmoon::HullA() : earthmoon::HullB();
  earthmoon::Solid& last = hull_a_first ? earthmoon::HullB() : earthmoon::HullA();
  earthmoon::DrawSolid(first);
  // DrawDrum takes radius and half length as arguments but its centre from the view state, so cx
  // is set before the call.
  View().cx = earthmoon::kDrumCentreX;
  earthmoon::DrawDrum(earthmoon::kDrumRadius, earthmoon::kDrumHalfLength);
  earthmoon::DrawSolid(last);
  return PagePixels();
}

class DrawModelOrder : public GraphicsTest {
 protected:
  void SetUp() override {
    // The base SetUp resets the view state, so the colours must be set after it.
    GraphicsTest::SetUp();
    View().LineColour = 14;
    View().FillColour = 0;
    View().EraseColour = 8;
    View().FillFaces = 1;
  }
};

TEST_F(DrawModelOrder, TheOrderTestFindsTheFartherHull) {
  int a_first = 0;
  for (PoseRef pose : AllPoses()) {
    Load(pose);
    const bool order = OrderTest();
    EXPECT_EQ(order, MeanDepth(earthmoon::HullA()) < MeanDepth(earthmoon::HullB()))
        << pose.table << " " << pose.index;
    a_first += order;
  }
  // Both bounds are strict so that an order test with a constant answer fails here.
  EXPECT_GT(a_first, 0);
  EXPECT_LT(a_first, static_cast<int>(AllPoses().size()));
}

TEST_F(DrawModelOrder, DrawsHullAFirstExactlyWhenTheOrderTestIsTrue) {
  int orders_that_show = 0;
  for (PoseRef pose : AllPoses()) {
    Load(pose);
    const bool order = OrderTest();
    const std::vector<int> expected = DrawnInOrder(order);
    const std::vector<int> other = DrawnInOrder(!order);
    // Where swapping the hulls changes no pixel, the comparison below cannot tell the orders
    // apart, so the poses where it can are counted.
    orders_that_show += expected != other;
    graph::cleardevice();
    earthmoon::DrawModel();
    EXPECT_EQ(PagePixels(), expected) << pose.table << " " << pose.index;
  }
  EXPECT_GT(orders_that_show, 5);  // the order is visible in many poses
}

}  // namespace
