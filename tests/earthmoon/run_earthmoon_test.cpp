// The whole demonstration run in process: every way out returns to text
// mode with every save buffer released, and Escape stops all drawing at once.
#include "earthmoon/run_earthmoon.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "earthmoon/earthmoon_state.h"
#include "earthmoon/save_buffers.h"
#include "frame/program_state.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"
#include "scripted_host.h"

namespace {

using earthmoon_test::ScriptedHost;

const pc::KeyStroke kEscape{pc::kScanEscape, 27};
const pc::KeyStroke kOne = pc::KeyForCharacter('1');
const pc::KeyStroke kTwo = pc::KeyForCharacter('2');
const pc::KeyStroke kOther = pc::KeyForCharacter('x');
// Extended keys whose scan codes are those of "1" and "2" as characters.
const pc::KeyStroke kAltN{0x31, 0};
const pc::KeyStroke kAltM{0x32, 0};

// The virtual time the flight's delays take: the lead-in ends after 12 610 ms
// of delay, the result screen starts after 13 980 ms.
constexpr uint64_t kDuringLeadIn = 5000;
constexpr uint64_t kDuringFlight = 13500;
constexpr uint64_t kAtResult = 14500;

struct ExitCase {
  const char* name;
  bool coprocessor;
  std::vector<pc::KeyStroke> waits;  // keys for the mode screen
  std::vector<ScriptedHost::Press> presses;
  bool completes;  // the run reaches the result screen
  int64_t heap_limit = -1;
};

class RunEarthMoonExits : public ::testing::TestWithParam<ExitCase> {
 protected:
  void SetUp() override {
    previous_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(FPDEMO_DATA_DIR);
  }
  void TearDown() override { std::filesystem::current_path(previous_dir_); }

  std::filesystem::path previous_dir_;
};

TEST_P(RunEarthMoonExits, LeavesInTextModeWithEveryBufferReleased) {
  const ExitCase& c = GetParam();
  ScriptedHost host;
  pc::MachineSettings settings;
  settings.coprocessor = c.coprocessor;
  settings.frozen_clock = true;
  settings.model = pc::MachineModel::kToday;
  settings.heap_limit = c.heap_limit;
  pc::ResetMachine(settings, &host);
  runtime::StartRuntime();
  textwin::ResetKit();
  frame::GraphicsDriver = 3;
  frame::GraphicsMode = 1;
  CoprocessorPresent = c.coprocessor;
  ArithmeticMode = c.coprocessor ? kCoprocessorMode : kEmulationMode;
  host.waits.assign(c.waits.begin(), c.waits.end());
  host.presses.assign(c.presses.begin(), c.presses.end());
  Stopwatch = StopwatchState{};
  Stopwatch.stop = 12345;
  const size_t held_before = runtime::FarHeapBytesInUse();

  earthmoon::RunEarthMoon();

  EXPECT_EQ(runtime::FarHeapBytesInUse(), held_before);
  const earthmoon::SaveBuffers& saves = earthmoon::Saves();
  for (const auto* group : {&saves.MarkerSave, &saves.ModelSave, &saves.ZoomSave})
    for (const earthmoon::SaveBuffer& buffer : *group) EXPECT_EQ(buffer.image, nullptr);
  EXPECT_EQ(pc::GetVideoMode(), pc::kTextMode);
  EXPECT_EQ(host.polls_after_presses, 0u);  // nothing more is drawn or polled
  EXPECT_TRUE(host.waits.empty());
  EXPECT_TRUE(host.presses.empty());
  if (c.completes) {
    EXPECT_NE(Stopwatch.stop, 12345u);
    EXPECT_GE(host.delay_ms, 13980u);
  } else {
    EXPECT_EQ(Stopwatch.stop, 12345u);  // abandoned: the stopwatch is not stopped
    const uint64_t escape_delay = c.presses.empty() ? 0 : c.presses.back().at_delay_ms;
    if (escape_delay) {
      EXPECT_LT(host.delay_ms, escape_delay + 500);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEarthMoonExits,
    ::testing::Values(
        ExitCase{"escape_at_the_mode_screen", true, {kOther, kEscape}, {}, false},
        ExitCase{"extended_keys_at_the_mode_screen_choose_nothing", true, {kAltN, kAltM, kEscape}, {}, false},
        ExitCase{"escape_during_the_first_drawing", true, {kOne}, {{kEscape, 2}}, false},
        ExitCase{"escape_during_the_tumble", false, {}, {{kEscape, 30}}, false},
        ExitCase{"escape_during_the_lead_in", true, {kTwo}, {{kEscape, 0, kDuringLeadIn}}, false},
        ExitCase{"escape_during_the_flight", true, {kOne}, {{kEscape, 0, kDuringFlight}}, false},
        ExitCase{"other_keys_change_nothing", true, {kOne}, {{kOther, 40}, {kOther, 0, kDuringFlight}, {kOther, 0, kAtResult}}, true},
        ExitCase{"complete_run", true, {kOne}, {{kOther, 0, kAtResult}}, true},
        ExitCase{"complete_run_without_coprocessor", false, {}, {{kOther, 0, kAtResult}}, true},
        // No save buffer can be had: nothing is saved or put back.
        ExitCase{"complete_run_without_memory", true, {kOne}, {{kOther, 0, kAtResult}}, true, 16}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
