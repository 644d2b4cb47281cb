#include "host/window/window_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "host/screenshot.h"
#include "host/window/key_mapping.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr uint64_t kFrameIntervalMs = 16;
constexpr uint64_t kCursorBlinkMs = 267;  // about 16 video frames per phase, as on the PC
constexpr int kIdleWakeMs = 1000;
constexpr uint64_t kPumpIntervalMs = 4;
constexpr int kDefaultWindowWidth = 960;
constexpr int kDefaultWindowHeight = 720;

[[noreturn]] void EndProgram() { throw pc::ProgramExit{0}; }

uint64_t CoarseMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1'000'000;
}
}  // namespace

WindowHost::~WindowHost() {
  if (staging_) SDL_FreeSurface(staging_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::Open(std::string& error) {
  const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  // The picture is scaled here, so the window needs only its plain surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
    error = "no video device, only SDL's " + driver + " driver";
    return false;
  }
  window_ = SDL_CreateWindow("fpdemo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kDefaultWindowWidth,
                             kDefaultWindowHeight, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_StartTextInput();
  Present(true);
  return true;
}

bool WindowHost::CursorPhase() const { return (SDL_GetTicks64() / kCursorBlinkMs) % 2 == 0; }

bool WindowHost::CursorBlinks() const {
  const pc::Machine& m = pc::TheMachine();
  return m.adapter.video_mode <= 0x07 && m.cursor_enabled;
}

SDL_Rect WindowHost::PictureRect(int width, int height) const {
  // The 640 x 350 picture filled a 4:3 monitor: pixels are 35:48.
  int w = width, h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

SDL_Surface* WindowHost::PreparedSurface(bool& laid_out) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  laid_out = false;
  if (!surface) return nullptr;
  if (surface->w == surface_width_ && surface->h == surface_height_) return surface;
  surface_width_ = surface->w;
  surface_height_ = surface->h;
  picture_ = PictureRect(surface->w, surface->h);
  scaler_.Resize(picture_.w, picture_.h);
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 || surface->format->Bmask != 0xFF) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, picture_.w, picture_.h, 32, SDL_PIXELFORMAT_RGB888);
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  laid_out = true;
  return surface;
}

void WindowHost::Present(bool force) {
  const uint64_t start = SDL_GetPerformanceCounter();
  pc::RenderScreen(pc::TheMachine(), CursorPhase(), frame_);
  last_present_ms_ = SDL_GetTicks64();
  bool laid_out = false;
  SDL_Surface* surface = PreparedSurface(laid_out);
  if (!surface) return;
  int first = 0, last = pc::kScreenHeight - 1;
  if (have_shown_ && !laid_out && !force) {
    const size_t row_bytes = pc::kScreenWidth * sizeof(uint32_t);
    auto same = [&](int row) {
      return std::memcmp(&frame_.pixels[static_cast<size_t>(row) * pc::kScreenWidth],
                         &shown_.pixels[static_cast<size_t>(row) * pc::kScreenWidth], row_bytes) == 0;
    };
    while (first <= last && same(first)) ++first;
    while (last >= first && same(last)) --last;
    if (first > last) return;
  }
  std::swap(frame_, shown_);
  have_shown_ = true;

  SDL_Surface* target = staging_ ? staging_ : surface;
  const int x0 = staging_ ? 0 : picture_.x, y0 = staging_ ? 0 : picture_.y;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* pixels = static_cast<uint32_t*>(target->pixels) + static_cast<size_t>(y0) * (target->pitch / 4) + x0;
  const SharpScaler::RowRange rows = scaler_.Scale(shown_, first, last, pixels, target->pitch / 4);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (rows.first > rows.last) return;
  SDL_Rect changed{picture_.x, picture_.y + rows.first, picture_.w, rows.last - rows.first + 1};
  if (staging_) {
    SDL_Rect source{0, rows.first, picture_.w, changed.h};
    SDL_BlitSurface(staging_, &source, surface, &changed);
  }
  if (laid_out || force) SDL_UpdateWindowSurface(window_);
  else SDL_UpdateWindowSurfaceRects(window_, &changed, 1);
  present_cost_ms_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                     static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowHost::PresentIfDue() {
  // While the program works, showing its screen takes at most a tenth of the time.
  const double interval = std::max(static_cast<double>(kFrameIntervalMs), 9 * present_cost_ms_);
  if (static_cast<double>(SDL_GetTicks64() - last_present_ms_) >= interval) Present();
}

void WindowHost::ToggleFullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Present(true);
}

void WindowHost::SaveScreenshot() {
  std::string path;
  if (WriteScreenshot(shown_, screenshot_dir_, path)) {
    std::fprintf(stderr, "fpdemo: screenshot written to %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "fpdemo: could not write a screenshot in %s\n", screenshot_dir_.c_str());
  }
}

void WindowHost::HandleKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  if ((key.mod & KMOD_ALT) && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER)) {
    if (!event.repeat) ToggleFullscreen();
    return;
  }
  if ((key.mod & KMOD_CTRL) && key.sym == SDLK_F5) {
    if (!event.repeat) SaveScreenshot();
    return;
  }
  if (auto stroke = KeyStrokeForKeyDown(key)) pc::TheMachine().keyboard.Push(*stroke);
}

void WindowHost::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: EndProgram();
    case SDL_KEYDOWN: HandleKeyDown(event.key); break;
    case SDL_TEXTINPUT:
      if (!(SDL_GetModState() & KMOD_ALT)) {
        if (auto stroke = KeyStrokeForText(event.text.text)) pc::TheMachine().keyboard.Push(*stroke);
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Present(true);
      }
      break;
    default: break;
  }
}

void WindowHost::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
}

void WindowHost::KeyboardPolled() {
  // Polls come thousands of times a second from timed loops: look at the
  // event queue only every few milliseconds, by the cheapest clock there is.
  const uint64_t now = CoarseMilliseconds();
  if (now - last_pump_ms_ < kPumpIntervalMs) return;
  last_pump_ms_ = now;
  PumpEvents();
  PresentIfDue();
}

void WindowHost::WaitForKey() {
  Present();
  while (pc::TheMachine().keyboard.Empty()) {
    // Sleep on the event queue; with a cursor on, wake for its next blink.
    int timeout = kIdleWakeMs;
    if (CursorBlinks()) {
      const uint64_t now = SDL_GetTicks64();
      timeout = static_cast<int>((now / kCursorBlinkMs + 1) * kCursorBlinkMs - now);
    }
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, timeout)) {
      HandleEvent(event);
      PumpEvents();
    }
    Present();
  }
}

void WindowHost::Delay(uint32_t milliseconds) {
  const uint64_t deadline = SDL_GetTicks64() + milliseconds;
  PresentIfDue();
  for (uint64_t now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64()) {
    const uint64_t wait = std::min<uint64_t>(deadline - now, kFrameIntervalMs);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) {
      HandleEvent(event);
      PumpEvents();
    }
    PresentIfDue();
  }
}

}  // namespace host
