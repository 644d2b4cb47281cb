#include "host/window/sdl_window.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

#include "host/interactive/emblem_icon.h"
#include "host/files/screenshot.h"
#include "host/keys/typed_text.h"
#include "host/window/key_mapping.h"
#include "host/window/quiet_stderr.h"
#include "host/window/x11_wakeup_errors.h"

namespace host {

namespace {
constexpr int64_t kNsPerMs = 1'000'000;
constexpr int kDefaultWindowWidth = 960;
constexpr int kDefaultWindowHeight = 720;
constexpr int kIconSize = 64;

// The video drivers for the displays the environment names.
std::string DisplayDrivers() {
  std::string drivers;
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
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kIconSize, kIconSize, 32, kIconSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

bool IsModifier(SDL_Keycode key) {
  return (key >= SDLK_LCTRL && key <= SDLK_RGUI) || key == SDLK_MODE || key == SDLK_CAPSLOCK ||
         key == SDLK_NUMLOCKCLEAR || key == SDLK_SCROLLLOCK;
}
}  // namespace

SdlWindow::~SdlWindow() {
  surface_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlWindow::Open(std::string& error) {
  if (!std::getenv("SDL_VIDEODRIVER")) {
    const std::string drivers = DisplayDrivers();
    if (drivers.empty()) {
      error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  }
  IgnoreWakeupsToClosedWindows();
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
    window_ = SDL_CreateWindow("fpdemo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWindowWidth,
                               kDefaultWindowHeight, SDL_WINDOW_RESIZABLE);
  }
  if (!window_) {
    error = OneLine(SDL_GetError());
    return false;
  }
  SetEmblemIcon(window_);
  surface_ = std::make_unique<WindowSurface>(window_);
  pointer_.Moved();
  SDL_StartTextInput();
  return true;
}

int64_t SdlWindow::RealNanoseconds() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

int64_t SdlWindow::RealMomentOf(uint32_t timestamp) const {
  const uint32_t age_ms = static_cast<uint32_t>(SDL_GetTicks64()) - timestamp;
  return RealNanoseconds() - static_cast<int64_t>(age_ms) * kNsPerMs;
}

void SdlWindow::WaitForEvents(int64_t nanoseconds, BackendEvents& events) {
  if (nanoseconds > 0 && nanoseconds < kNsPerMs) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanoseconds));
    return;
  }
  SDL_Event event;
  if (nanoseconds > 0) {
    int timeout = static_cast<int>(nanoseconds / kNsPerMs);
    if (const int hide = pointer_.MillisecondsToHide(); hide >= 0) timeout = std::min(timeout, hide);
    if (SDL_WaitEventTimeout(&event, timeout)) HandleEvent(event, events);
  }
  while (SDL_PollEvent(&event)) HandleEvent(event, events);
  pointer_.HideIfIdle();
}

void SdlWindow::HandleEvent(const SDL_Event& event, BackendEvents& events) {
  switch (event.type) {
    case SDL_QUIT: events.Closed(); break;
    case SDL_KEYDOWN: HandleKeyDown(event.key, events); break;
    case SDL_KEYUP: events.KeyReleased(event.key.keysym.scancode); break;
    case SDL_TEXTINPUT:
      if (!(SDL_GetModState() & KMOD_ALT)) {
        if (auto stroke = KeyStrokeForText(event.text.text)) events.KeyTyped(*stroke, RealMomentOf(event.text.timestamp));
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        events.Exposed();
      }
      break;
    case SDL_MOUSEMOTION: pointer_.Moved(); break;
    default: break;
  }
}

void SdlWindow::HandleKeyDown(const SDL_KeyboardEvent& event, BackendEvents& events) {
  const SDL_Keysym& key = event.keysym;
  if (!event.repeat && !IsModifier(key.sym)) events.KeyPressed(key.scancode);
  const bool alt = key.mod & KMOD_ALT, ctrl = key.mod & KMOD_CTRL;
  const std::optional<PcKey> pc_key = PcKeyForKeyDown(key);
  std::optional<HostCommand> command;
  if (key.sym == SDLK_PAUSE) {
    command = HostCommand::kPause;
  } else if (pc_key) {
    command = HostCommandFor(*pc_key, ctrl, alt);
    if (!command) events.KeyTyped(KeyStrokeFor(*pc_key, ctrl), RealMomentOf(event.timestamp));
  }
  if (command && !event.repeat) events.Command(*command);
}

void SdlWindow::Show(const pc::Frame& frame, const pc::PixelRegion& changed) { surface_->Show(frame, changed); }

void SdlWindow::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::ToggleFullScreen() { fullscreen_.Toggle(window_); }

void SdlWindow::SaveScreenshot(const pc::Frame& frame) {
  const Screenshot screenshot = WriteScreenshot(frame, screenshot_dir_, std::time(nullptr));
  if (screenshot.error.empty()) {
    std::fprintf(stderr, "fpdemo: screenshot written to %s\n", screenshot.path.c_str());
  } else {
    std::fprintf(stderr, "fpdemo: cannot write a screenshot: %s\n", screenshot.error.c_str());
  }
}

}  // namespace host
