// The interactive host over a backend whose clock only moves while the host
// waits, with the user's input scripted at real moments.
#include "host/interactive/interactive_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arith/stopwatch.h"
#include "host/interactive/video_frames.h"
#include "platform/pc/machine.h"

namespace {

constexpr int64_t kMs = 1'000'000;

class ScriptedBackend : public host::Backend {
 public:
  using Input = std::function<void(host::BackendEvents&)>;

  // `input` comes in once real time has reached `real_ns`.
  void At(int64_t real_ns, Input input) { script_.emplace(real_ns, std::move(input)); }

  int64_t RealNanoseconds() const override { return now_; }
  void WaitForEvents(int64_t nanoseconds, host::BackendEvents& events) override {
    const int64_t until = now_ + nanoseconds;
    if (!script_.empty() && script_.begin()->first <= until) {
      now_ = std::max(now_, script_.begin()->first);
    } else {
      now_ = until;
    }
    while (!script_.empty() && script_.begin()->first <= now_) {
      const Input input = script_.begin()->second;
      script_.erase(script_.begin());
      input(events);
    }
  }
  void Show(const pc::Frame&, const pc::PixelRegion&) override { shown_at.push_back(now_); }
  void SetTitle(const std::string& title) override { titles.push_back(title); }
  void ToggleFullScreen() override {}
  void SaveScreenshot(const pc::Frame&) override {}

  std::vector<int64_t> shown_at;
  std::vector<std::string> titles;

 private:
  int64_t now_ = 1'000 * host::kVideoFrameNs + 3 * kMs;
  std::multimap<int64_t, Input> script_;
};

class InteractiveHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pc::ResetMachine({.model = pc::MachineModel::kAt}, &host_);
    Stopwatch = {};
    pc::TheMachine().KeyWaiting();  // the program's first poll sets the pace going
  }
  void TearDown() override { pc::ResetMachine({}, nullptr); }

  int64_t Now() const { return backend_.RealNanoseconds(); }
  const std::string& Title() const { return backend_.titles.back(); }
  // The program works for `ms` milliseconds of modelled time, polling the keyboard after each.
  static void WorkAndPoll(int ms) {
    for (int i = 0; i < ms; ++i) {
      pc::TheMachine().clock.AdvanceVirtual(kMs);
      pc::TheMachine().KeyWaiting();
    }
  }
  static int64_t Virtual() { return pc::TheMachine().clock.SteadyNanoseconds(); }

  // Pause pressed at `real_ns`, and a key pressed and released to resume
  // `paused_ns` later.
  void PauseAt(int64_t real_ns, int64_t paused_ns) {
    backend_.At(real_ns, [](host::BackendEvents& e) { e.Command(host::HostCommand::kPause); });
    TypeAt(real_ns + paused_ns, 'r', 7);
  }

  // The key `character`, the backend's key `key`, pressed, typed and released at `real_ns`.
  void TypeAt(int64_t real_ns, char character, uint32_t key) {
    backend_.At(real_ns, [=](host::BackendEvents& e) {
      e.KeyPressed(key);
      e.KeyTyped(pc::KeyForCharacter(static_cast<uint8_t>(character)), real_ns);
      e.KeyReleased(key);
    });
  }

  ScriptedBackend backend_;
  host::InteractiveHost host_{backend_};
};

TEST_F(InteractiveHostTest, ADelayLastsItsTimeOfRealTimeOnAPeriodMachine) {
  const int64_t start = Now();
  pc::TheMachine().Delay(500);
  EXPECT_EQ(Now() - start, 500 * kMs);
}

TEST_F(InteractiveHostTest, APauseDuringADelayKeepsTheRestOfTheDelay) {
  const int64_t start = Now();
  PauseAt(start + 100 * kMs, 2'000 * kMs);
  pc::TheMachine().Delay(500);
  EXPECT_EQ(Now() - start, 2'500 * kMs) << "the delay's 500 ms and the pause's 2 s";
  EXPECT_TRUE(pc::TheMachine().keyboard.Empty()) << "the key that resumed is not typed";
  ASSERT_GE(backend_.titles.size(), 2u);
  EXPECT_NE(backend_.titles.end()[-2].find("paused"), std::string::npos);
  EXPECT_EQ(backend_.titles.back().find("paused"), std::string::npos);
}

TEST_F(InteractiveHostTest, AMachineChangeDuringADelayKeepsTheRestOfTheDelay) {
  const int64_t start = Now();
  backend_.At(start + 100 * kMs, [](host::BackendEvents& e) { e.Command(host::HostCommand::kFasterMachine); });
  pc::TheMachine().Delay(500);
  EXPECT_EQ(pc::TheMachine().model, pc::MachineModel::k386);
  EXPECT_EQ(Now() - start, 500 * kMs);
}

TEST_F(InteractiveHostTest, APauseDuringAPageFlipKeepsItsMoment) {
  const int64_t start = Now();
  // The PC works for 300 ms on a page and then shows it.
  pc::TheMachine().clock.AdvanceVirtual(300 * kMs);
  pc::TheMachine().adapter.Cell(0, 0) = {'P', 0x07};
  PauseAt(start + 50 * kMs, 1'000 * kMs);
  pc::TheMachine().host->PageShown();
  EXPECT_EQ(Now() - start, 1'300 * kMs);
  EXPECT_EQ(backend_.shown_at.back(), Now()) << "the page is shown at its moment";
}

// A drawing that changes the screen after every millisecond of modelled
// work and polls the keyboard: one picture a video frame, as the PC's
// monitor showed it, while real time follows the modelled time.
TEST_F(InteractiveHostTest, ADrawingIsShownOnceAVideoFrame) {
  pc::Machine& machine = pc::TheMachine();
  const int64_t start = Now(), virtual_start = Virtual();
  for (int step = 0; Virtual() - virtual_start < 1'000 * kMs; ++step) {
    machine.adapter.Cell(step / 80 % 25, step % 80) = {static_cast<uint8_t>('A' + step % 26), 0x07};
    machine.clock.AdvanceVirtual(kMs);
    machine.KeyWaiting();
  }
  const int64_t real = Now() - start;
  EXPECT_GE(real, 1'000 * kMs - host::kVideoFrameNs);
  EXPECT_LE(real, 1'000 * kMs);
  std::vector<int64_t> frames;
  for (const int64_t at : backend_.shown_at) {
    if (at >= start) frames.push_back(host::VideoFrameStart(at));
  }
  EXPECT_GE(frames.size(), 59u) << "a picture every video frame of the second";
  EXPECT_EQ(std::adjacent_find(frames.begin(), frames.end()), frames.end()) << "two pictures in one video frame";
}

TEST_F(InteractiveHostTest, TheKeyThatEndsAPauseIsNotTyped) {
  backend_.At(Now() + 10 * kMs, [](host::BackendEvents& e) { e.Command(host::HostCommand::kPause); });
  TypeAt(Now() + 20 * kMs, 'x', 8);
  TypeAt(Now() + 600 * kMs, 'y', 9);
  EXPECT_EQ(pc::TheMachine().ReadKey().character, 'y');
}

TEST_F(InteractiveHostTest, TheTitleCountsATimedRunOnceASecond) {
  StartStopwatch();
  WorkAndPoll(2'500);
  std::vector<std::string> counted;
  for (const std::string& title : backend_.titles) {
    if (const size_t at = title.find(" - stopwatch "); at != std::string::npos) counted.push_back(title.substr(at + 13));
  }
  EXPECT_EQ(counted, (std::vector<std::string>{"0:00", "0:01", "0:02"}));
  StopStopwatch();
  WorkAndPoll(20);
  EXPECT_EQ(Title().find("stopwatch"), std::string::npos) << "within a few polls: " << Title();
}

TEST_F(InteractiveHostTest, ARunLeftRunningIsNotCountedOnceTheProgramWaitsForAKey) {
  StartStopwatch();
  WorkAndPoll(20);
  EXPECT_NE(Title().find("stopwatch 0:00"), std::string::npos) << Title();
  TypeAt(Now() + 100 * kMs, 'k', 3);
  pc::TheMachine().ReadKey();
  WorkAndPoll(20);
  EXPECT_EQ(Title().find("stopwatch"), std::string::npos) << Title();
  StartStopwatch();
  WorkAndPoll(20);
  EXPECT_NE(Title().find("stopwatch 0:00"), std::string::npos) << "the next run is counted: " << Title();
}

}  // namespace
