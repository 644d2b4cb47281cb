#include "host/interactive/interactive_host.h"

#include <algorithm>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr int64_t kNsPerMs = 1'000'000;
constexpr int64_t kIdleWakeNs = 1000 * kNsPerMs;
constexpr int64_t kPumpIntervalNs = 4 * kNsPerMs;
constexpr int kPollsPerServe = 16;
}  // namespace

bool InteractiveHost::Paced() { return pc::IsPeriodMachine(pc::TheMachine().model); }

void InteractiveHost::KeepPace(PaceAt at) {
  if (!Paced()) return;
  const pc::Clock& clock = pc::TheMachine().clock;
  if (at == PaceAt::kPoll) {
    const int64_t sleep = pacer_.SleepAtPoll(clock.SteadyNanoseconds(), backend_.RealNanoseconds());
    if (sleep <= 0) return;
    const int64_t end = backend_.RealNanoseconds() + sleep;
    SleepWhile([&] { return Paced() ? end - backend_.RealNanoseconds() : 0; }, true);
    return;
  }
  SleepWhile([&] { return Paced() ? pacer_.SleepBefore(clock.SteadyNanoseconds(), backend_.RealNanoseconds()) : 0; },
             at == PaceAt::kMoment);
}

void InteractiveHost::SleepWhile(const std::function<int64_t()>& remaining, bool show_screen) {
  // The program does not draw while it sleeps: its screen is shown once,
  // when due, and after that only a blinking cursor changes it.
  bool presented = !show_screen || presenter_.PresentIfDue();
  for (int64_t left = remaining(); left > 0; left = remaining()) {
    WaitForEvents(show_screen ? WakeWithin(presented ? left : std::min(left, presenter_.NanosecondsUntilDue())) : left);
    if (!show_screen) continue;
    if (!presented || presenter_.NanosecondsToCursorBlink() >= 0) presented = presenter_.PresentIfDue() || presented;
  }
}

void InteractiveHost::WaitForEvents(int64_t nanoseconds) {
  backend_.WaitForEvents(nanoseconds, *this);
  while (paused_) backend_.WaitForEvents(kIdleWakeNs, *this);
  last_pump_ns_ = backend_.RealNanoseconds();
}

void InteractiveHost::ServeBackend() {
  UpdateTitle();  // a comparison unless something changed
  if (backend_.RealNanoseconds() - last_pump_ns_ < kPumpIntervalNs) return;
  WaitForEvents(0);
  ReleaseDueKeys();
  presenter_.PresentIfDue();
}

void InteractiveHost::KeyboardPolled() {
  if (Paced()) {
    KeepPace(PaceAt::kPoll);
    ReleaseDueKeys();
  }
  // On today's computer timed loops poll millions of times a second, and
  // what a poll costs here counts in their times: only every few polls
  // read the clock, and look for events every few milliseconds.
  if (polls_to_skip_ > 0) {
    --polls_to_skip_;
    return;
  }
  polls_to_skip_ = kPollsPerServe - 1;
  ServeBackend();
}

void InteractiveHost::PageShown() {
  if (!Paced()) return;
  KeepPace(PaceAt::kPageMoment);
  presenter_.Present();
  ServeBackend();
}

void InteractiveHost::Delay(uint32_t milliseconds) {
  if (!Paced()) {
    RealTimeDelay(milliseconds);
    return;
  }
  pc::TheMachine().clock.AdvanceVirtual(static_cast<int64_t>(milliseconds) * kNsPerMs);
  KeepPace(PaceAt::kMoment);
  ReleaseDueKeys();
  ServeBackend();
}

void InteractiveHost::RealTimeDelay(uint32_t milliseconds) {
  // Time spent paused does not count.
  auto running = [this] { return backend_.RealNanoseconds() - paused_ns_; };
  const int64_t deadline = running() + static_cast<int64_t>(milliseconds) * kNsPerMs;
  SleepWhile([&] { return deadline - running(); }, true);
}

void InteractiveHost::WaitForKey() {
  // A timed run polls, it never waits: a stopwatch still running now was
  // left running by a run that was abandoned.
  abandoned_run_ = StopwatchRunningSince();
  KeepPace(PaceAt::kMoment);
  const pc::Clock& clock = pc::TheMachine().clock;
  if (Paced()) pacer_.Anchor(clock.SteadyNanoseconds(), backend_.RealNanoseconds());
  UpdateTitle();
  presenter_.Present();
  while (pc::TheMachine().keyboard.Empty()) {
    WaitForEvents(IdleWaitNanoseconds());
    FollowRealTime();
    ReleaseDueKeys();
    UpdateTitle();
    presenter_.Present();
  }
}

void InteractiveHost::FollowRealTime() {
  if (!Paced()) return;
  pc::Clock& clock = pc::TheMachine().clock;
  const int64_t behind = pacer_.VirtualAt(backend_.RealNanoseconds()) - clock.SteadyNanoseconds();
  if (behind > 0) clock.AdvanceVirtual(behind);
}

int64_t InteractiveHost::IdleWaitNanoseconds() const {
  int64_t wait = kIdleWakeNs;
  if (const std::optional<int64_t> moment = held_keys_.NextMoment(); moment && Paced()) {
    wait = std::max<int64_t>(0, pacer_.RealAt(*moment) - backend_.RealNanoseconds());
  }
  return WakeWithin(wait);
}

int64_t InteractiveHost::WakeWithin(int64_t nanoseconds) const {
  const int64_t blink = presenter_.NanosecondsToCursorBlink();
  const int64_t wait = std::min(nanoseconds, kIdleWakeNs);
  return blink >= 0 ? std::min(wait, blink) : wait;
}

void InteractiveHost::KeyTyped(pc::KeyStroke key, int64_t real_ns) {
  if (paused_) return;
  if (!Paced() || !pacer_.Anchored()) {
    pc::TheMachine().keyboard.Push(key);
    return;
  }
  held_keys_.Add(pacer_.VirtualAt(real_ns), key);
}

void InteractiveHost::KeyPressed(uint32_t key) {
  if (paused_) resume_key_ = key;
}

void InteractiveHost::KeyReleased(uint32_t key) {
  if (paused_ && resume_key_ == key) EndPause();
}

void InteractiveHost::Command(HostCommand command) {
  if (paused_) return;
  const pc::MachineModel model = pc::TheMachine().model;
  switch (command) {
    case HostCommand::kPause: BeginPause(); break;
    case HostCommand::kSlowerMachine:
      if (const auto slower = pc::SlowerMachineModel(model)) UseMachineModel(*slower);
      break;
    case HostCommand::kFasterMachine:
      if (const auto faster = pc::FasterMachineModel(model)) UseMachineModel(*faster);
      break;
    case HostCommand::kFullScreen:
      backend_.ToggleFullScreen();
      presenter_.Present(true);
      break;
    case HostCommand::kScreenshot: backend_.SaveScreenshot(presenter_.Shown()); break;
  }
}

void InteractiveHost::Exposed() { presenter_.Present(true); }

void InteractiveHost::Closed() { throw pc::ProgramExit{0}; }

void InteractiveHost::ReleaseDueKeys() {
  if (!held_keys_.NextMoment()) return;
  pc::Machine& machine = pc::TheMachine();
  if (Paced()) {
    held_keys_.ReleaseDue(machine.clock.SteadyNanoseconds(), machine.keyboard);
  } else {
    held_keys_.ReleaseAll(machine.keyboard);
  }
}

void InteractiveHost::UseMachineModel(pc::MachineModel model) {
  pc::Machine& machine = pc::TheMachine();
  machine.UseModel(model);
  // From one period machine to another the virtual clock reads on, and the
  // pacer keeps its anchor and with it the lead it has; on today's computer
  // there is none, and the next period machine anchors afresh.
  if (!Paced()) pacer_.Release();
  ReleaseDueKeys();
  UpdateTitle();
}

void InteractiveHost::BeginPause() {
  paused_ = true;
  resume_key_.reset();
  pause_start_ns_ = backend_.RealNanoseconds();
  pc::TheMachine().clock.Freeze(true);
  UpdateTitle();
}

void InteractiveHost::EndPause() {
  pc::Machine& machine = pc::TheMachine();
  if (!machine.settings.frozen_clock) machine.clock.Freeze(false);
  const int64_t paused = backend_.RealNanoseconds() - pause_start_ns_;
  paused_ns_ += paused;
  pacer_.Postpone(paused);
  paused_ = false;
  UpdateTitle();
}

std::optional<int64_t> InteractiveHost::StopwatchSeconds() const {
  constexpr int64_t kNsPerSecond = 1'000'000'000;
  const std::optional<int64_t> since = StopwatchRunningSince();
  if (!since || since == abandoned_run_) return std::nullopt;
  return (pc::TheMachine().clock.SteadyNanoseconds() - *since) / kNsPerSecond;
}

void InteractiveHost::UpdateTitle() {
  const pc::Machine& machine = pc::TheMachine();
  const TitleState state{machine.model, machine.settings.coprocessor, ArithmeticMode, paused_, StopwatchSeconds()};
  if (state == title_state_) return;
  title_state_ = state;
  backend_.SetTitle(TitleText(state));
  backend_.ShowState(state);
}

}  // namespace host
