/*
 * Runs the virtual PC's window from inside the calls the program makes when it polls or waits for
 * a key, delays or shows a page. On a period machine these calls sleep off the virtual clock's
 * lead over real time; the window is served during the sleep and after it. Typed keys are then
 * held with a virtual moment and reach the keyboard queue once the clock gets there. Open must
 * succeed before any of these calls, since they use the presenter it creates.
 */
#include "host/window/window_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <thread>
#include <vector>

#include "arith/arithmetic_mode.h"
#include "host/screenshot.h"
#include "host/window/emblem_icon.h"
#include "host/window/key_mapping.h"
#include "host/window/quiet_stderr.h"

namespace host {

namespace {
constexpr int64_t kNsPerMs = 1'000'000;
constexpr int kIdleWakeMs = 1000;
constexpr uint64_t kPumpIntervalMs = 4;
constexpr int kDefaultWindowWidth = 960;
constexpr int kDefaultWindowHeight = 720;
constexpr int kIconSize = 64;

// Quitting is noticed deep inside a wait or poll, so it leaves by exception; being noreturn, it
// also lets the SDL_QUIT cases stand without a break.
[[noreturn]] void EndProgram() { throw pc::ProgramExit{0}; }

int64_t RealNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// This clock moves only with the kernel's timer tick, which is enough to space out event pumps but
// too coarse for pacing; that uses RealNanoseconds.
uint64_t CoarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1'000'000;
}

// The video drivers for the displays the environment names.
std::string DisplayDrivers() {
  std::string drivers;
  // SDL tries the listed drivers in order, so with both variables set, "wayland,x11" prefers
  // Wayland and falls back to X11.
  if (std::getenv("WAYLAND_DISPLAY")) drivers = "wayland";
  if (std::getenv("DISPLAY")) drivers += drivers.empty() ? "x11" : ",x11";
  return drivers;
}

std::string DisplayNames() {
  std::string names;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    if (const char* value = std::getenv(variable)) {
      names += (names.empty() ? "" : ", ") + std::string(variable) + "=" + value;
    }
  }
  return names;
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

void SetEmblemIcon(SDL_Window* window) {
  std::vector<uint32_t> pixels = EmblemIcon(kIconSize);
  // The surface borrows the memory of `pixels`, so the vector must outlive it. A row is 64 * 4 =
  // 256 bytes.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32, kIconSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool IsModifier(SDL_Keycode key) {
  // SDL numbers the left and right Ctrl, Shift, Alt and GUI keys consecutively, so one range
  // covers them.
  return (key >= SDLK_LCTRL && key <= SDLK_RGUI) || key == SDLK_MODE || key == SDLK_CAPSLOCK ||
         key == SDLK_NUMLOCKCLEAR || key == SDLK_SCROLLLOCK;
}
}  // namespace

WindowHost::~WindowHost() {
  // The presenter was built on the window, so it goes first, and SDL shuts down last.
  presenter_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::Open(std::string& error) {
  // A driver chosen by the user in SDL_VIDEODRIVER takes precedence, and the display check is then
  // left to SDL_Init.
  if (!std::getenv("SDL_VIDEODRIVER")) {
    const std::string drivers = DisplayDrivers();
    if (drivers.empty()) {
      error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  // SIGINT and SIGTERM end the run through the host's own handlers.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The picture is scaled here, so the window needs only its plain surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  {
    QuietStderr quiet;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
      error = OneLine(DisplayNames() + ": " + SDL_GetError());
      return false;
    }
    window_ = SDL_CreateWindow(WindowTitle(title_state_).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kDefaultWindowWidth, kDefaultWindowHeight, SDL_WINDOW_RESIZABLE);
  }
  if (!window_) {
    error = OneLine(SDL_GetError());
    return false;
  }
  SetEmblemIcon(window_);
  presenter_ = std::make_unique<ScreenPresenter>(window_);
  pointer_.Moved();
  SDL_StartTextInput();
  presenter_->Present(true);
  return true;
}

bool WindowHost::Paced() { return pc::IsPeriodMachine(pc::TheMachine().model); }

void WindowHost::KeepPace(PaceAt at) {
  if (!Paced()) return;
  const pc::Clock& clock = pc::TheMachine().clock;
  if (at == PaceAt::kPoll) {
    const int64_t sleep = pacer_.SleepAtPoll(clock.SteadyNanoseconds(), RealNanoseconds());
    if (sleep <= 0) return;
    // The poll's sleep is computed once and becomes a real-time end, whereas the other branch asks
    // the pacer again after every wake.
    const int64_t end = RealNanoseconds() + sleep;
    // Events handled during the sleep can switch the machine model; once it is no longer a period
    // machine, 0 ends the sleep at once.
    SleepWhile([&] { return Paced() ? end - RealNanoseconds() : 0; });
    return;
  }
  SleepWhile([&] { return Paced() ? pacer_.SleepBefore(clock.SteadyNanoseconds(), RealNanoseconds()) : 0; });
}

void WindowHost::SleepWhile(const std::function<int64_t()>& remaining) {
  // The program does not draw while it sleeps: its screen is shown once,
  // when due, and after that only a blinking cursor changes it.
  bool presented = presenter_->PresentIfDue();
  for (int64_t left = remaining(); left > 0; left = remaining()) {
    // Until the screen has been shown, the wait also ends when it falls due: with 20 ms left and
    // the screen due in 5, it wakes after 5, presents, then sleeps the other 15.
    WaitForEvents(presented ? left : std::min(left, presenter_->NanosecondsUntilDue()));
    if (!presented || presenter_->MillisecondsToCursorBlink() >= 0) presented = presenter_->PresentIfDue() || presented;
  }
}

void WindowHost::WaitForEvents(int64_t nanoseconds) {
  // SDL's timeout is in whole milliseconds, so a shorter wait would become 0 and make SleepWhile
  // spin.
  if (nanoseconds < kNsPerMs) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
    return;
  }
  SDL_Event event;
  // Rounding down avoids oversleeping: 2.7 ms waits 2 here, and SleepWhile comes back for the
  // rest.
  if (SDL_WaitEventTimeout(&event, WakeWithin(nanoseconds / kNsPerMs))) {
    HandleEvent(event);
    PumpEvents();
  }
  // This counts as a pump, so a ServeWindow right after the sleep does not look at the queue
  // again.
  last_pump_ms_ = CoarseMilliseconds();
  pointer_.HideIfIdle();
}

void WindowHost::ServeWindow() {
  UpdateTitle();  // a comparison unless something changed
  // Polls come thousands of times a second from timed loops: look at the
  // event queue only every few milliseconds, by the cheapest clock there is.
  const uint64_t now = CoarseMilliseconds();
  if (now - last_pump_ms_ < kPumpIntervalMs) return;
  last_pump_ms_ = now;
  PumpEvents();
  ReleaseDueKeys();
  pointer_.HideIfIdle();
  presenter_->PresentIfDue();
}

void WindowHost::KeyboardPolled() {
  KeepPace(PaceAt::kPoll);
  // ServeWindow may return early within its 4 ms interval, so due keys are released here first,
  // before the program looks at the queue.
  ReleaseDueKeys();
  ServeWindow();
}

void WindowHost::PageShown() {
  if (!Paced()) return;
  KeepPace(PaceAt::kMoment);
  presenter_->Present();
  ServeWindow();
}

void WindowHost::Delay(uint32_t milliseconds) {
  if (!Paced()) {
    RealTimeDelay(milliseconds);
    return;
  }
  // The whole delay is charged to the virtual clock at once, and KeepPace then sleeps until real
  // time has caught up.
  pc::TheMachine().clock.AdvanceVirtual(static_cast<int64_t>(milliseconds) * kNsPerMs);
  KeepPace(PaceAt::kMoment);
  ReleaseDueKeys();
  ServeWindow();
}

void WindowHost::RealTimeDelay(uint32_t milliseconds) {
  // Time spent paused does not count.
  auto running = [this] { return RealNanoseconds() - paused_ns_; };
  const int64_t deadline = running() + static_cast<int64_t>(milliseconds) * kNsPerMs;
  SleepWhile([&] { return deadline - running(); });
}

void WindowHost::WaitForKey() {
  KeepPace(PaceAt::kMoment);
  const pc::Clock& clock = pc::TheMachine().clock;
  // Pairs the present virtual moment with the present real one, from which FollowRealTime advances
  // the clock during the wait.
  if (Paced()) pacer_.Anchor(clock.SteadyNanoseconds(), RealNanoseconds());
  UpdateTitle();
  presenter_->Present();
  while (pc::TheMachine().keyboard.Empty()) {
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, IdleWaitMilliseconds())) {
      HandleEvent(event);
      PumpEvents();
    }
    // The clock must be brought forward before ReleaseDueKeys, which compares held keys with it;
    // otherwise a due key would stay held and the wait would go on.
    FollowRealTime();
    ReleaseDueKeys();
    UpdateTitle();
    pointer_.HideIfIdle();
    presenter_->Present();
  }
}

void WindowHost::FollowRealTime() {
  if (!Paced()) return;
  pc::Clock& clock = pc::TheMachine().clock;
  const int64_t behind = pacer_.VirtualAt(RealNanoseconds()) - clock.SteadyNanoseconds();
  // The clock is only ever moved forward here; when it is level or ahead, it is left alone.
  if (behind > 0) clock.AdvanceVirtual(behind);
}

int WindowHost::IdleWaitMilliseconds() const {
  int64_t wait = kIdleWakeMs;
  if (const std::optional<int64_t> moment = held_keys_.NextMoment(); moment && Paced()) {
    // Rounded up so that the wait does not end just before the key is due: 2.3 ms becomes 3. An
    // overdue key gives 0.
    wait = std::max<int64_t>(0, (pacer_.RealAt(*moment) - RealNanoseconds() + kNsPerMs - 1) / kNsPerMs);
  }
  return WakeWithin(wait);
}

int WindowHost::WakeWithin(int64_t milliseconds) const {
  int timeout = static_cast<int>(std::min<int64_t>(milliseconds, kIdleWakeMs));
  for (const int wake : {presenter_->MillisecondsToCursorBlink(), pointer_.MillisecondsToHide()}) {
    // A negative value means that no blink or hiding is pending, so it must not shorten the wait.
    if (wake >= 0) timeout = std::min(timeout, wake);
  }
  return timeout;
}

void WindowHost::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: EndProgram();
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_TEXTINPUT:
      // Text typed with Alt held is dropped, leaving such keys to HandleKeyDown.
      if (!(SDL_GetModState() & KMOD_ALT)) {
        if (auto stroke = KeyStrokeForText(event.text.text)) TypeKey(*stroke, event.text.timestamp);
      }
      break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
    case SDL_MOUSEMOTION: pointer_.Moved(); break;
    default: break;
  }
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.event == SDL_WINDOWEVENT_EXPOSED) presenter_->Present(true);
}

void WindowHost::HandleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  const bool alt = key.mod & KMOD_ALT, ctrl = key.mod & KMOD_CTRL;
  // The window's own keys are tested before any typing, so they never reach the PC, and their
  // repeats are swallowed too.
  if (key.sym == SDLK_PAUSE) {
    if (!event.repeat) Pause();
  } else if (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
    if (!event.repeat) {
      fullscreen_.Toggle(window_);
      presenter_->Present(true);
    }
  } else if (ctrl && key.sym == SDLK_F5) {
    if (!event.repeat) SaveScreenshot();
  } else if (ctrl && (key.sym == SDLK_F11 || key.sym == SDLK_F12)) {
    const pc::MachineModel model = pc::TheMachine().model;
    const auto next = key.sym == SDLK_F11 ? pc::SlowerMachineModel(model) : pc::FasterMachineModel(model);
    if (next && !event.repeat) UseMachineModel(*next);
  } else if (auto stroke = KeyStrokeForKeyDown(key)) {
    TypeKey(*stroke, event.timestamp);
  }
}

void WindowHost::TypeKey(pc::KeyStroke key, uint32_t timestamp) {
  pc::Keyboard& keyboard = pc::TheMachine().keyboard;
  // Without a period machine or an anchor there is no virtual moment to hold the key for, so it
  // goes straight to the queue.
  if (!Paced() || !pacer_.Anchored()) {
    keyboard.Push(key);
    return;
  }
  // Event timestamps are 32 bits, so the ticks are cut to match and the unsigned difference
  // survives a wrap: ticks 0x100000005 and timestamp 0xFFFFFFFB give 10 ms.
  const uint32_t age_ms = static_cast<uint32_t>(SDL_GetTicks64()) - timestamp;
  held_keys_.Add(pacer_.VirtualAt(RealNanoseconds() - static_cast<int64_t>(age_ms) * kNsPerMs), key);
}

void WindowHost::ReleaseDueKeys() {
  if (!held_keys_.NextMoment()) return;
  pc::Machine& machine = pc::TheMachine();
  if (Paced()) {
    held_keys_.ReleaseDue(machine.clock.SteadyNanoseconds(), machine.keyboard);
  } else {
    // Keys held under a period machine are let out together once the model has changed to one
    // without pacing.
    held_keys_.ReleaseAll(machine.keyboard);
  }
}

void WindowHost::UseMachineModel(pc::MachineModel model) {
  pc::Machine& machine = pc::TheMachine();
  machine.UseModel(model);
  if (Paced()) {
    // Pacing starts afresh from this moment, so a lead or lag built up under the former model is
    // not carried over.
    pacer_.Anchor(machine.clock.SteadyNanoseconds(), RealNanoseconds());
  } else {
    pacer_.Release();
  }
  ReleaseDueKeys();
  UpdateTitle();
}

void WindowHost::Pause() {
  pc::Machine& machine = pc::TheMachine();
  const int64_t start = RealNanoseconds();
  paused_ = true;
  machine.clock.Freeze(true);
  UpdateTitle();
  SDL_Scancode resume_key = SDL_SCANCODE_UNKNOWN;
  for (bool resumed = false; !resumed;) {
    const int hide = pointer_.MillisecondsToHide();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, hide >= 0 ? hide : kIdleWakeMs)) {
      switch (event.type) {
        case SDL_QUIT: EndProgram();
        case SDL_KEYDOWN:
          // The latest fresh press is the candidate for resuming. The Pause key's own release
          // finds none yet and is ignored, and modifiers alone do not count.
          if (!event.key.repeat && !IsModifier(event.key.keysym.sym)) resume_key = event.key.keysym.scancode;
          break;
        case SDL_KEYUP: resumed = resume_key != SDL_SCANCODE_UNKNOWN && event.key.keysym.scancode == resume_key; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEMOTION: pointer_.Moved(); break;
        default: break;
      }
    }
    pointer_.HideIfIdle();
  }
  // A clock that the settings keep frozen must stay so after the pause.
  if (!machine.settings.frozen_clock) machine.clock.Freeze(false);
  paused_ns_ += RealNanoseconds() - start;
  // Without a new anchor, the time spent paused would look like lag for the virtual clock to make
  // up.
  if (Paced()) pacer_.Anchor(machine.clock.SteadyNanoseconds(), RealNanoseconds());
  paused_ = false;
  UpdateTitle();
}

void WindowHost::UpdateTitle() {
  const pc::Machine& machine = pc::TheMachine();
  const TitleState state{machine.model, machine.settings.coprocessor, ArithmeticMode, paused_};
  // Called on every poll, so SDL is asked to change the title only when the state differs from the
  // one last shown.
  if (state == title_state_) return;
  title_state_ = state;
  SDL_SetWindowTitle(window_, WindowTitle(state).c_str());
}

void WindowHost::SaveScreenshot() {
  std::string path;
  if (WriteScreenshot(presenter_->Shown(), screenshot_dir_, path)) {
    std::fprintf(stderr, "fpdemo: screenshot written to %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "fpdemo: could not write a screenshot in %s\n", screenshot_dir_.c_str());
  }
}

}  // namespace host
