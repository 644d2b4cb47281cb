#include "host/window/window_host.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/screenshot.h"
#include "host/window/key_mapping.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr uint64_t kFrameIntervalMs = 16;
constexpr uint64_t kCursorBlinkMs = 267;  // about 16 video frames per phase, as on the PC
constexpr int kDefaultWindowWidth = 960;
constexpr int kDefaultWindowHeight = 720;

[[noreturn]] void EndProgram() { throw pc::ProgramExit{0}; }
}  // namespace

WindowHost::~WindowHost() {
  if (scaled_) SDL_DestroyTexture(scaled_);
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool WindowHost::Open(std::string& error) {
  const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driver_chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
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
                             kDefaultWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pc::kScreenWidth,
                              pc::kScreenHeight);
  if (!screen_) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
  SDL_StartTextInput();
  Present();
  return true;
}

bool WindowHost::CursorPhase() const { return (SDL_GetTicks64() / kCursorBlinkMs) % 2 == 0; }

SDL_Rect WindowHost::PictureRect() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  // The 640 x 350 picture filled a 4:3 monitor: pixels are 35:48.
  int w = width, h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}

bool WindowHost::EnsureScaledTarget() {
  const SDL_Rect rect = PictureRect();
  // The smallest integer multiple that covers the picture in both directions,
  // so the final linear step only ever shrinks: sharp pixels, no moiré.
  const int wanted = std::max({1, (rect.w + pc::kScreenWidth - 1) / pc::kScreenWidth,
                               (rect.h + pc::kScreenHeight - 1) / pc::kScreenHeight});
  if (scaled_ && wanted == scale_) return true;
  if (scaled_) SDL_DestroyTexture(scaled_);
  scaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pc::kScreenWidth * wanted,
                              pc::kScreenHeight * wanted);
  scale_ = scaled_ ? wanted : 0;
  if (scaled_) SDL_SetTextureScaleMode(scaled_, SDL_ScaleModeLinear);
  return scaled_ != nullptr;
}

void WindowHost::Present() {
  const bool phase = CursorPhase();
  pc::RenderScreen(pc::TheMachine(), phase, frame_);
  const bool changed = !have_shown_ || frame_.pixels != shown_.pixels;
  if (changed) {
    SDL_UpdateTexture(screen_, nullptr, frame_.pixels.data(), pc::kScreenWidth * 4);
    std::swap(frame_, shown_);
    have_shown_ = true;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderClear(renderer_);
  const SDL_Rect rect = PictureRect();
  if (EnsureScaledTarget()) {
    SDL_SetRenderTarget(renderer_, scaled_);
    SDL_RenderCopy(renderer_, screen_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, scaled_, nullptr, &rect);
  } else {
    SDL_RenderCopy(renderer_, screen_, nullptr, &rect);
  }
  SDL_RenderPresent(renderer_);
  last_present_ms_ = SDL_GetTicks64();
  shown_cursor_phase_ = phase;
}

void WindowHost::PresentIfDue() {
  if (SDL_GetTicks64() - last_present_ms_ >= kFrameIntervalMs) Present();
}

void WindowHost::ToggleFullscreen() {
  const bool fullscreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Present();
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
        Present();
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
  PumpEvents();
  PresentIfDue();
}

void WindowHost::WaitForKey() {
  Present();
  while (pc::TheMachine().keyboard.Empty()) {
    // Sleep on the event queue; wake for the cursor's next blink phase.
    const uint64_t now = SDL_GetTicks64();
    const uint64_t next_blink = (now / kCursorBlinkMs + 1) * kCursorBlinkMs;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(next_blink - now))) {
      HandleEvent(event);
      PumpEvents();
    }
    if (CursorPhase() != shown_cursor_phase_ || SDL_GetTicks64() - last_present_ms_ >= kCursorBlinkMs) Present();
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
