#pragma once
// The interactive host's backend in an SDL window: the screen drawn into
// the window's surface, the keys a user presses there as PC keys or the
// host's commands, the emblem as icon, and a pointer that hides when idle.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "host/interactive/backend.h"
#include "host/window/fullscreen_toggle.h"
#include "host/window/pointer_hider.h"
#include "host/window/window_surface.h"

namespace host {

class SdlWindow : public Backend {
 public:
  // Screenshots are written into `screenshot_dir`.
  explicit SdlWindow(std::filesystem::path screenshot_dir) : screenshot_dir_(std::move(screenshot_dir)) {}
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() override;

  // Opens the window; false with a one-line `error` when there is no display.
  bool Open(std::string& error);

  int64_t RealNanoseconds() const override;
  void WaitForEvents(int64_t nanoseconds, BackendEvents& events) override;
  void Show(const pc::Frame& frame, const pc::PixelRegion& changed) override;
  void SetTitle(const std::string& title) override;
  void ToggleFullScreen() override;
  void SaveScreenshot(const pc::Frame& frame) override;

 private:
  void HandleEvent(const SDL_Event& event, BackendEvents& events);
  void HandleKeyDown(const SDL_KeyboardEvent& key, BackendEvents& events);
  // The moment of an event's `timestamp` (SDL ticks) on RealNanoseconds' clock.
  int64_t RealMomentOf(uint32_t timestamp) const;

  std::filesystem::path screenshot_dir_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<WindowSurface> surface_;
  FullscreenToggle fullscreen_;
  PointerHider pointer_;
};

}  // namespace host
