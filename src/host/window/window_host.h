#pragma once
// Shows the virtual PC in an SDL window: the 640 x 350 screen at the 4:3
// shape of the monitor it was made for, PC keys into the keyboard queue, and
// the program's waits and polls pumping the window.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "host/window/sharp_scaler.h"
#include "platform/pc/display.h"
#include "platform/pc/host_hooks.h"

namespace host {

class WindowHost : public pc::HostHooks {
 public:
  // Screenshots are written into `screenshot_dir`.
  explicit WindowHost(std::filesystem::path screenshot_dir) : screenshot_dir_(std::move(screenshot_dir)) {}
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost() override;

  // Opens the window; false with `error` set when there is no display.
  bool Open(std::string& error);

  void KeyboardPolled() override;
  void WaitForKey() override;
  void Delay(uint32_t milliseconds) override;

  // Shows the current screen now if it changed, or in any case with `force`.
  void Present(bool force = false);

 private:
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void PresentIfDue();
  void ToggleFullscreen();
  void SaveScreenshot();
  bool CursorPhase() const;
  bool CursorBlinks() const;
  SDL_Rect PictureRect(int width, int height) const;
  // The window's surface, laid out afresh (bars and scaler) when its size changed.
  SDL_Surface* PreparedSurface(bool& laid_out);

  std::filesystem::path screenshot_dir_;
  SDL_Window* window_ = nullptr;
  SharpScaler scaler_;
  SDL_Rect picture_{};
  int surface_width_ = 0, surface_height_ = 0;
  SDL_Surface* staging_ = nullptr;  // for windows whose pixels are not 0x00RRGGBB
  pc::Frame frame_;
  pc::Frame shown_;
  uint64_t last_present_ms_ = 0;
  uint64_t last_pump_ms_ = 0;
  double present_cost_ms_ = 0;  // of the last frame that changed
  bool have_shown_ = false;
};

}  // namespace host
