// The closing sequence run in process on a fresh PC whose host notes what
// each show-page request shows: every pose once and in order on alternate
// pages, on the coprocessor whenever there is one, and back to text mode.
#include "earthmoon/closing/run_closing.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "arith/arithmetic_mode.h"
#include "earthmoon/closing/closing_state.h"
#include "earthmoon/closing/emblem.h"
#include "earthmoon/engine/view_state.h"
#include "host/bench/bench_machine.h"
#include "frame/program_state.h"
#include "gkit/font_slots.h"
#include "platform/fpu/bit_cast.h"
#include "platform/fpu/package.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/console.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"

namespace {

struct ShownFrame {
  int page;
  earthmoon::Pose pose;  // ViewState's angles narrowed back to 32 bits
};

fpu::Float32 Narrowed(fpu::Float64 angle) {
  return fpu::Float32{fpu::BitCast<uint32_t>(static_cast<float>(fpu::BitCast<double>(angle.bits)))};
}

class RecordingHost : public pc::HostHooks {
 public:
  std::vector<ShownFrame> shown;
  std::deque<pc::KeyStroke> waits;  // keys for the waits; none left ends the run
  int wait_count = 0;

  void KeyboardPolled() override {}
  void WaitForKey() override {
    ++wait_count;
    // Ends the run instead of hanging when the program waits more often than the test has keys
    // for.
    if (waits.empty()) throw pc::ProgramExit{3};
    pc::TheMachine().keyboard.Push(waits.front());
    waits.pop_front();
  }
  void Delay(uint32_t) override {}
  void PageShown() override {
    const earthmoon::ViewState& v = earthmoon::View();
    // Copies page and pose at the moment of the request, because both live in global state that
    // the next frame overwrites.
    shown.push_back({pc::DisplayPage(), {Narrowed(v.a1), Narrowed(v.a2), Narrowed(v.a3), v.tx, v.ty, v.tz}});
  }
};

class RunClosingTest : public ::testing::Test {
 protected:
  void Start(bool coprocessor) {
    pc::MachineSettings settings;
    settings.coprocessor = coprocessor;
    settings.frozen_clock = true;
    settings.model = pc::MachineModel::kToday;
    bench_support::StartProgramMachine(settings, host_);
    char font[] = "EGA8X14";
    gkit::LoadFont(0, font);
    // The closing state is global, so it is cleared here; otherwise the pose index would carry
    // over from an earlier test.
    earthmoon::Closing() = earthmoon::ClosingState{};
  }
  void TearDown() override { UseEmulation(); }  // every rewritten site back for the next test

  RecordingHost host_;
};

const pc::KeyStroke kAnyKey = pc::KeyForCharacter('x');

TEST_F(RunClosingTest, ShowsEveryPoseOnceInOrderOnAlternatePagesThenTheClosingPage) {
  Start(true);
  // One key for the single wait expected, at the closing screen.
  host_.waits = {kAnyKey};
  earthmoon::RunClosing();

  const auto poses = earthmoon::EmblemPoses();
  ASSERT_EQ(poses.size(), 36u);
  // The library and the kit each ask for every page.
  ASSERT_EQ(host_.shown.size(), 2 * poses.size() + 2);
  for (size_t k = 0; k < poses.size(); ++k) {
    // Pose k owns entries 2k and 2k + 1: pose 3, for example, is entries 6 and 7, both on page 1.
    for (const ShownFrame& frame : {host_.shown[2 * k], host_.shown[2 * k + 1]}) {
      EXPECT_EQ(frame.page, static_cast<int>(k % 2)) << "frame " << k;
      EXPECT_TRUE(frame.pose.a1 == poses[k].a1 && frame.pose.a2 == poses[k].a2 && frame.pose.a3 == poses[k].a3 &&
                  frame.pose.tx == poses[k].tx && frame.pose.ty == poses[k].ty && frame.pose.tz == poses[k].tz)
          << "frame " << k;
    }
  }
  // The 36 poses fill entries 0 to 71 and the last of them is on page 1, so the closing screen's
  // pair starts at entry 72 on page 0.
  EXPECT_EQ(host_.shown[72].page, 0) << "the closing screen on the page after the last frame";
  EXPECT_EQ(earthmoon::Closing().EmblemPoseIndex, 36);
  EXPECT_EQ(host_.wait_count, 1);
  EXPECT_EQ(pc::GetVideoMode(), pc::kTextMode);
}

TEST_F(RunClosingTest, RunsOnTheCoprocessorEvenAfterEmulationWasChosen) {
  Start(true);
  UseEmulation();
  // The log must be empty first, or finding it filled after the run would not show that this run
  // rewrote anything.
  ASSERT_EQ(FixupLog.head, nullptr);
  host_.waits = {kAnyKey};
  earthmoon::RunClosing();
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_NE(FixupLog.head, nullptr) << "the flight's sites were rewritten";
  // The edge colour tells the modes apart: 14 on the coprocessor, 15 under emulation.
  EXPECT_EQ(earthmoon::View().LineColour, 14);
}

TEST_F(RunClosingTest, RunsUnderEmulationWithoutACoprocessor) {
  Start(false);
  host_.waits = {kAnyKey};
  earthmoon::RunClosing();
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(fpu::CoprocessorKind, 0);
  EXPECT_EQ(FixupLog.head, nullptr);
  EXPECT_EQ(earthmoon::View().LineColour, 15);
}

TEST_F(RunClosingTest, TakesAnExtendedKeyWhole) {
  Start(true);
  // A zero character marks an extended key, which console reads deliver in two parts, the zero and
  // then the scan code. Reading only the first would leave KeyHit true.
  host_.waits = {pc::KeyStroke{pc::kScanF1, 0}};
  earthmoon::RunClosing();
  EXPECT_FALSE(runtime::KeyHit()) << "its scan code is not left for a later read";
}

}  // namespace
